#include "framework/FrameDrag.h"
#include "platform/system/WindowSystem.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// From (100,100)-(400,300), limits 240 x 36 up to 600 x 400.
struct DragCase {
    std::string Name;
    int Edge;
    TPoint Travel;
    TRect Expected;
};

void PrintTo(const DragCase& c, std::ostream* out) {
    *out << c.Name;
}

class FrameDrag : public testing::TestWithParam<DragCase> {};

TEST_P(FrameDrag, MovesTheNamedEdgesWithinTheLimits) {
    const TRect start = Rect(100, 100, 400, 300);
    const TSizeLimits limits{240, 36, 600, 400};
    EXPECT_EQ(DraggedBounds(start, GetParam().Edge, GetParam().Travel, limits),
              GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FrameDrag,
    testing::Values(
        DragCase{"MoveTakesTheWholeWindow", 0, {-30, 45}, Rect(70, 145, 370, 345)},
        DragCase{"RightEdge", WMSZ_RIGHT, {50, 9}, Rect(100, 100, 450, 300)},
        DragCase{"LeftEdgeOutwards", WMSZ_LEFT, {-30, 0}, Rect(70, 100, 400, 300)},
        DragCase{"LeftEdgeStopsAtMinimumWidthRightEdgeStays",
                 WMSZ_LEFT,
                 {250, 0},
                 Rect(160, 100, 400, 300)},
        DragCase{"TopLeftCorner", WMSZ_TOPLEFT, {10, -20}, Rect(110, 80, 400, 300)},
        DragCase{"BottomStopsAtMaximumHeight", WMSZ_BOTTOM, {0, 500}, Rect(100, 100, 400, 500)},
        DragCase{"TopStopsAtMinimumHeight", WMSZ_TOP, {0, 400}, Rect(100, 264, 400, 300)},
        DragCase{"BottomRightCorner", WMSZ_BOTTOMRIGHT, {20, 30}, Rect(100, 100, 420, 330)}),
    [](const testing::TestParamInfo<DragCase>& info) { return info.param.Name; });

} // namespace
