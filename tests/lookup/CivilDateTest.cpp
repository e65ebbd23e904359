#include "lookup/CivilDate.h"

#include <gtest/gtest.h>

namespace quenlo {
namespace {

struct AgeCase {
    const char* name;
    CivilDate birth, today;
    int age;
};

void PrintTo(const AgeCase& c, std::ostream* os) {
    *os << c.name;
}

const AgeCase kAgeCases[] = {
    {"DayBeforeBirthday", {1990, 6, 15}, {2025, 6, 14}, 34},
    {"OnBirthday", {1990, 6, 15}, {2025, 6, 15}, 35},
    {"DayAfterBirthday", {1990, 6, 15}, {2025, 6, 16}, 35},
    {"MonthBeforeBirthday", {1990, 6, 15}, {2025, 5, 31}, 34},
    {"BornToday", {2025, 6, 15}, {2025, 6, 15}, 0},
    {"LeapDayOnTheTwentyEighth", {2000, 2, 29}, {2025, 2, 28}, 24},
    {"LeapDayOnTheFirstOfMarch", {2000, 2, 29}, {2025, 3, 1}, 25},
    {"LeapDayInALeapYear", {2000, 2, 29}, {2024, 2, 29}, 24},
};

class AgeOnTest : public testing::TestWithParam<AgeCase> {};

TEST_P(AgeOnTest, CountsWholeYears) {
    EXPECT_EQ(AgeOn(GetParam().birth, GetParam().today), GetParam().age);
}

INSTANTIATE_TEST_SUITE_P(Birthdays, AgeOnTest, testing::ValuesIn(kAgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadIsoDate, TakesOnlyRealDaysInTheirOneSpelling) {
    EXPECT_EQ(ReadIsoDate("2024-02-29"), (CivilDate{2024, 2, 29}));
    for (const char* bad : {"2023-02-29", "2025-13-01", "2025-00-10", "2025-1-01", "2025/01/01",
                            "20250101", "2025-01-01 ", "+025-01-01", ""})
        EXPECT_FALSE(ReadIsoDate(bad)) << bad;
    EXPECT_EQ(std::string(IsoText({1900, 1, 2}).data(), 10), "1900-01-02");
}

} // namespace
} // namespace quenlo
