#pragma once

#include "platform/system/Types.h"
#include "platform/system/WindowSystem.h"

// What the pointer is over on a skinned frame: the sizing cursor to show and the edge the window
// system's size loop starts from (0 none, else a WMSZ_* code).
struct TFrameHit {
    TCursor Cursor = crDefault;
    int Direction = 0;

    friend bool operator==(const TFrameHit&, const TFrameHit&) = default;
};

// Finds the frame band under `pointer` for a window at `window` (screen coordinates, right and
// bottom exclusive). Corners win over sides.
TFrameHit FrameHitTest(const TRect& window, TPoint pointer);
