#include "platform/controls/AlignLayout.h"

#include <algorithm>

namespace {

int SortKey(const TLayoutItem& item) {
    switch (item.Align) {
    case alTop:
        return item.Bounds.Top;
    case alBottom:
        return -item.Bounds.Bottom;
    case alLeft:
        return item.Bounds.Left;
    case alRight:
        return -item.Bounds.Right;
    default:
        return 0;
    }
}

void PlaceAligned(TLayoutItem& item, TRect& area) {
    const int width = item.Bounds.Width();
    const int height = item.Bounds.Height();
    switch (item.Align) {
    case alTop:
        item.Bounds = Bounds(area.Left, area.Top, area.Width(), height);
        area.Top = std::min(area.Top + height, area.Bottom);
        break;
    case alBottom:
        item.Bounds = Bounds(area.Left, area.Bottom - height, area.Width(), height);
        area.Bottom = std::max(area.Bottom - height, area.Top);
        break;
    case alLeft:
        item.Bounds = Bounds(area.Left, area.Top, width, area.Height());
        area.Left = std::min(area.Left + width, area.Right);
        break;
    case alRight:
        item.Bounds = Bounds(area.Right - width, area.Top, width, area.Height());
        area.Right = std::max(area.Right - width, area.Left);
        break;
    case alClient:
        item.Bounds = area;
        break;
    case alNone:
        break;
    }
}

// One axis of the anchor rule: the new start and length.
void Anchor(bool nearEdge, bool farEdge, int originStart, int originLength, int growth, int& start,
            int& length) {
    start = originStart;
    length = originLength;
    if (nearEdge && farEdge)
        length = originLength + growth;
    else if (farEdge)
        start = originStart + growth;
    else if (!nearEdge)
        start = originStart + growth / 2;
}

void PlaceAnchored(TLayoutItem& item, int parentWidth, int parentHeight) {
    if (!item.HasOrigin) {
        if (parentWidth <= 0 || parentHeight <= 0)
            return;
        item.HasOrigin = true;
        item.Origin = item.Bounds;
        item.OriginParentWidth = parentWidth;
        item.OriginParentHeight = parentHeight;
        return;
    }
    int left = 0, width = 0, top = 0, height = 0;
    Anchor(item.Anchors.testFlag(akLeft), item.Anchors.testFlag(akRight), item.Origin.Left,
           item.Origin.Width(), parentWidth - item.OriginParentWidth, left, width);
    Anchor(item.Anchors.testFlag(akTop), item.Anchors.testFlag(akBottom), item.Origin.Top,
           item.Origin.Height(), parentHeight - item.OriginParentHeight, top, height);
    item.Bounds = Bounds(left, top, std::max(width, 0), std::max(height, 0));
}

} // namespace

void ArrangeControls(std::vector<TLayoutItem>& items, TRect alignArea, int parentWidth,
                     int parentHeight) {
    for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
        std::vector<std::size_t> order;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].Align == align && items[i].Visible)
                order.push_back(i);
        }
        std::ranges::stable_sort(order, {}, [&](std::size_t i) { return SortKey(items[i]); });
        for (std::size_t i : order)
            PlaceAligned(items[i], alignArea);
    }
    for (TLayoutItem& item : items) {
        if (item.Align == alNone)
            PlaceAnchored(item, parentWidth, parentHeight);
    }
}
