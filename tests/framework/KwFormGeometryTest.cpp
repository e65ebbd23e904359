#include "framework/KwFormGeometry.h"

#include <gtest/gtest.h>

namespace {

struct CenterCase {
    const char* name;
    int areaStart, areaExtent, extent, expected;
};

void PrintTo(const CenterCase& c, std::ostream* os) {
    *os << c.name;
}

class CenteredStartTest : public testing::TestWithParam<CenterCase> {};

TEST_P(CenteredStartTest, HalvesTheDifferenceTowardZero) {
    const CenterCase& c = GetParam();
    EXPECT_EQ(CenteredStart(c.areaStart, c.areaExtent, c.extent), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CenteredStartTest,
    testing::Values(CenterCase{"OddSpareGoesRight", 0, 1024, 525, 249},
                    CenterCase{"WiderThanAreaTruncatesTowardZero", 0, 1024, 1125, -50},
                    CenterCase{"ExactFit", 0, 1024, 1024, 0},
                    CenterCase{"AreaNotAtOrigin", 40, 738, 396, 211},
                    CenterCase{"AreaOnANegativeScreen", -1280, 1280, 525, -903}),
    [](const auto& info) { return info.param.name; });

TEST(InsetRect, TakesTheMarginFromEverySide) {
    EXPECT_EQ(InsetRect(Bounds(0, 0, 1024, 738), 8), Bounds(8, 8, 1008, 722));
    EXPECT_EQ(InsetRect(Bounds(100, 30, 1024, 738), 8), Bounds(108, 38, 1008, 722));
    EXPECT_EQ(InsetRect(Bounds(0, 0, 1024, 738), 0), Bounds(0, 0, 1024, 738));
}

} // namespace
