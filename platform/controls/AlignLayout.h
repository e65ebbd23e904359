#pragma once

#include "platform/system/Types.h"

#include <vector>

// Where the children of a control go, as a pure function of their settings.
//
// Aligned children take slices off the align area in the order top, bottom, left, right, client;
// children of one kind go in order of their position (top ones by Top, bottom ones from the
// bottom edge up, ...), ties in control-list order:
//
//   +-----------------------+      alTop    : full width, own height, from the top down
//   |         top           |      alBottom : full width, own height, from the bottom up
//   +------+--------+-------+      alLeft   : remaining height, own width, from the left
//   | left | client | right |      alRight  : remaining height, own width, from the right
//   +------+--------+-------+      alClient : what is left
//   |        bottom         |
//   +-----------------------+
//
// Unaligned children keep the distance of each anchored edge to the parent's matching edge from
// their origin (bounds and parent size when last placed by hand): anchored left and right they
// stretch, right only they move, neither they keep their relative centre.

struct TLayoutItem {
    TAlign Align = alNone;
    TAnchors Anchors = TAnchors(akLeft) | akTop;
    bool Visible = true;
    TRect Bounds;
    // Anchor origin; filled in by ArrangeControls where missing and the parent has a size.
    bool HasOrigin = false;
    TRect Origin;
    int OriginParentWidth = 0;
    int OriginParentHeight = 0;
};

// Sets each item's Bounds. `alignArea` is the parent's client area less its borders;
// `parentWidth` and `parentHeight` its whole client size.
void ArrangeControls(std::vector<TLayoutItem>& items, TRect alignArea, int parentWidth,
                     int parentHeight);
