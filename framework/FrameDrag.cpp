#include "framework/FrameDrag.h"

#include "platform/system/WindowSystem.h"

#include <algorithm>

namespace {

bool MovesLeft(int edge) {
    return edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT;
}
bool MovesRight(int edge) {
    return edge == WMSZ_RIGHT || edge == WMSZ_TOPRIGHT || edge == WMSZ_BOTTOMRIGHT;
}
bool MovesTop(int edge) {
    return edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT;
}
bool MovesBottom(int edge) {
    return edge == WMSZ_BOTTOM || edge == WMSZ_BOTTOMLEFT || edge == WMSZ_BOTTOMRIGHT;
}

int Limited(int size, int minimum, int maximum) {
    size = std::max(size, std::max(minimum, 1));
    return maximum > 0 ? std::min(size, maximum) : size;
}

} // namespace

TRect DraggedBounds(const TRect& start, int edge, TPoint travel, const TSizeLimits& limits) {
    TRect r = start;
    if (edge == 0)
        return Rect(r.Left + travel.X, r.Top + travel.Y, r.Right + travel.X, r.Bottom + travel.Y);
    if (MovesLeft(edge))
        r.Left = r.Right - Limited(r.Width() - travel.X, limits.MinWidth, limits.MaxWidth);
    if (MovesRight(edge))
        r.Right = r.Left + Limited(r.Width() + travel.X, limits.MinWidth, limits.MaxWidth);
    if (MovesTop(edge))
        r.Top = r.Bottom - Limited(r.Height() - travel.Y, limits.MinHeight, limits.MaxHeight);
    if (MovesBottom(edge))
        r.Bottom = r.Top + Limited(r.Height() + travel.Y, limits.MinHeight, limits.MaxHeight);
    return r;
}
