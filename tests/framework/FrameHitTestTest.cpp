#include "framework/FrameHitTest.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// The query window, 524 x 396, placed at (100, 200): columns 100..623, rows 200..595.
const TRect Window = Rect(100, 200, 624, 596);

struct HitCase {
    friend void PrintTo(const HitCase& c, std::ostream* os) { *os << c.Name; }
    std::string Name;
    TPoint Pointer;
    TFrameHit Expected;
};

class FrameHitTestTable : public testing::TestWithParam<HitCase> {};

TEST_P(FrameHitTestTable, FindsCursorAndDirection) {
    const HitCase& c = GetParam();
    EXPECT_EQ(FrameHitTest(Window, c.Pointer), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, FrameHitTestTable,
    testing::Values(
        // One row of the table each, first row that holds wins.
        HitCase{"TopLeft_3Right_2Down", {103, 202}, {crSizeNWSE, WMSZ_TOPLEFT}},
        HitCase{"BottomRight_LastPixel", {623, 595}, {crSizeNWSE, WMSZ_BOTTOMRIGHT}},
        HitCase{"TopRight", {622, 201}, {crSizeNESW, WMSZ_TOPRIGHT}},
        HitCase{"BottomLeft", {101, 594}, {crSizeNESW, WMSZ_BOTTOMLEFT}},
        HitCase{"Left", {102, 400}, {crSizeWE, WMSZ_LEFT}},
        HitCase{"Right", {621, 400}, {crSizeWE, WMSZ_RIGHT}},
        HitCase{"Top", {300, 203}, {crSizeNS, WMSZ_TOP}},
        HitCase{"Bottom", {300, 593}, {crSizeNS, WMSZ_BOTTOM}},
        HitCase{"Inside", {300, 400}, {crDefault, 0}},
        // Band depths: five pixels at the left and top, four at the right and bottom.
        HitCase{"LeftBandInnermost_Left4", {104, 400}, {crSizeWE, WMSZ_LEFT}},
        HitCase{"PastLeftBand_Left5", {105, 400}, {crDefault, 0}},
        HitCase{"RightBandInnermost_Right4", {620, 400}, {crSizeWE, WMSZ_RIGHT}},
        HitCase{"PastRightBand_Right5", {619, 400}, {crDefault, 0}},
        HitCase{"TopBandInnermost_Top4", {300, 204}, {crSizeNS, WMSZ_TOP}},
        HitCase{"PastTopBand_Top5", {300, 205}, {crDefault, 0}},
        HitCase{"BottomBandInnermost_Bottom4", {300, 592}, {crSizeNS, WMSZ_BOTTOM}},
        HitCase{"PastBottomBand_Bottom5", {300, 591}, {crDefault, 0}},
        // A corner needs both bands; one pixel out of either makes it a side.
        HitCase{"TopLeftInnermost", {104, 204}, {crSizeNWSE, WMSZ_TOPLEFT}},
        HitCase{"TopEdgeNextToCorner", {105, 204}, {crSizeNS, WMSZ_TOP}},
        HitCase{"BottomRightInnermost", {620, 592}, {crSizeNWSE, WMSZ_BOTTOMRIGHT}},
        HitCase{"RightEdgeAboveCorner", {620, 591}, {crSizeWE, WMSZ_RIGHT}},
        // The pointer outside the window (captured drags) still falls into the bands.
        HitCase{"LeftOfWindow", {50, 400}, {crSizeWE, WMSZ_LEFT}},
        HitCase{"BelowAndRightOfWindow", {700, 700}, {crSizeNWSE, WMSZ_BOTTOMRIGHT}}),
    [](const testing::TestParamInfo<HitCase>& info) { return info.param.Name; });

} // namespace
