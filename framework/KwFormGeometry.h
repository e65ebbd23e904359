#pragma once

#include "platform/system/Types.h"

// Placement of a window on the desktop work area, as plain arithmetic so that it can be checked
// without a window.

// Start (left or top) that centres `extent` on the span [areaStart, areaStart + areaExtent).
// The difference is halved toward zero:
//     area 1024, window  923 → difference  101 → 0 + 50   (the spare pixel goes right)
//     area 1024, window 1125 → difference −101 → 0 − 50   (not −51)
constexpr int CenteredStart(int areaStart, int areaExtent, int extent) {
    return areaStart + (areaExtent - extent) / 2;
}

// The area less `margin` on every side.
inline TRect InsetRect(const TRect& area, int margin) {
    return Rect(area.Left + margin, area.Top + margin, area.Right - margin, area.Bottom - margin);
}
