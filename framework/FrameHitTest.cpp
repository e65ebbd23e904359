#include "framework/FrameHitTest.h"

namespace {

constexpr int BandDepth = 5;

} // namespace

// The bands, for a window with Left 0 and Right 100 (Right is one past the last column):
//
//     x:  0 1 2 3 4 | 5 ... 95 | 96 97 98 99
//         left band | inside   | right band
//
// "x < Left + 5" takes five columns, "x > Right - 5" only four, and rows work the same way, so
// the left and top bands are one pixel deeper than the right and bottom ones.
TFrameHit FrameHitTest(const TRect& window, TPoint pointer) {
    const bool left = pointer.X < window.Left + BandDepth;
    const bool right = pointer.X > window.Right - BandDepth;
    const bool top = pointer.Y < window.Top + BandDepth;
    const bool bottom = pointer.Y > window.Bottom - BandDepth;

    if (left && top)
        return {crSizeNWSE, WMSZ_TOPLEFT};
    if (right && bottom)
        return {crSizeNWSE, WMSZ_BOTTOMRIGHT};
    if (right && top)
        return {crSizeNESW, WMSZ_TOPRIGHT};
    if (left && bottom)
        return {crSizeNESW, WMSZ_BOTTOMLEFT};
    if (left)
        return {crSizeWE, WMSZ_LEFT};
    if (right)
        return {crSizeWE, WMSZ_RIGHT};
    if (top)
        return {crSizeNS, WMSZ_TOP};
    if (bottom)
        return {crSizeNS, WMSZ_BOTTOM};
    return {crDefault, 0};
}
