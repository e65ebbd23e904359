#pragma once

// Placement of a window on the desktop work area, as plain arithmetic so that it can be checked
// without a window.

struct TKwBounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    friend bool operator==(const TKwBounds&, const TKwBounds&) = default;
};

// Start (left or top) that centres `extent` on the span [areaStart, areaStart + areaExtent).
// The difference is halved toward zero:
//     area 1024, window  923 → difference  101 → 0 + 50   (the spare pixel goes right)
//     area 1024, window 1125 → difference −101 → 0 − 50   (not −51)
constexpr int CenteredStart(int areaStart, int areaExtent, int extent) {
    return areaStart + (areaExtent - extent) / 2;
}

// The area less `margin` on every side.
constexpr TKwBounds InsetBounds(const TKwBounds& area, int margin) {
    return {area.Left + margin, area.Top + margin, area.Width - 2 * margin,
            area.Height - 2 * margin};
}
