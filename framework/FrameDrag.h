#pragma once

#include "platform/system/Types.h"

// Size limits of a window; 0 means none.
struct TSizeLimits {
    int MinWidth = 0;
    int MinHeight = 0;
    int MaxWidth = 0;
    int MaxHeight = 0;
};

// Where a window goes when the frame moves or sizes it itself (the window system refused its
// own loop). Edge 0 moves the whole window by the pointer's travel; a WMSZ_* edge or corner moves
// only the edges it names, and where a limit stops the size the opposite edge stays put:
//
//     start (100,100)-(400,300), WMSZ_LEFT, travel +250, MinWidth 240  ->  (160,100)-(400,300)
TRect DraggedBounds(const TRect& start, int edge, TPoint travel, const TSizeLimits& limits);
