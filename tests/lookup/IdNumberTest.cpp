#include "lookup/IdNumber.h"
#include "tests/TestText.h"

#include <gtest/gtest.h>

namespace quenlo {
namespace {

using test::G;

constexpr CivilDate kToday{2025, 6, 15};

// Every number here is made up, its check character computed.
struct ReadingCase {
    const char* name;
    std::string text; // GBK
    IdProblem problem;
    std::string digits; // the 18-character form, or empty
};

void PrintTo(const ReadingCase& c, std::ostream* os) {
    *os << c.name;
}

const ReadingCase kReadingCases[] = {
    {"Valid", "110105199001010010", IdProblem::None, "110105199001010010"},
    {"CheckX", "11010519000101001X", IdProblem::None, "11010519000101001X"},
    {"CheckLowerX", "11010519000101001x", IdProblem::None, "11010519000101001X"},
    {"Grouped", " 110105 19900101 0010 ", IdProblem::None, "110105199001010010"},
    {"Dashed", "110105-1990-0101-0010", IdProblem::None, "110105199001010010"},
    {"FullWidth", G("１１０１０５１９９００１０１００１０"), IdProblem::None, "110105199001010010"},
    {"FullWidthX", G("１１０１０５１９００－０１０１００１Ｘ"), IdProblem::None,
     "11010519000101001X"},
    {"OldFifteen", "110105900101001", IdProblem::None, "110105199001010010"},
    {"OldFifteenGrouped", "110105 900101 001", IdProblem::None, "110105199001010010"},
    {"Letter", "11010519900101001A", IdProblem::Characters, ""},
    {"XInside", "1101051990X1010010", IdProblem::Characters, ""},
    {"XOnOldNumber", "11010590010100X", IdProblem::Characters, ""},
    {"ChineseCharacter", G("110105199001010010号"), IdProblem::Characters, ""},
    {"Tab", "110105\t199001010010", IdProblem::Characters, ""},
    {"LeadByteAtEnd", "110105199001010010\xB1", IdProblem::Characters, ""},
    {"Empty", "", IdProblem::Length, ""},
    {"Seventeen", "11010519900101001", IdProblem::Length, ""},
    {"Nineteen", "1101051990010100100", IdProblem::Length, ""},
    {"SixteenWithX", "110105199001010X", IdProblem::Length, ""},
    {"MonthThirteen", "110105199013010016", IdProblem::Date, "110105199013010016"},
    {"DayZero", "110105199001000010", IdProblem::Date, "110105199001000010"},
    {"FebruaryThirtieth", "110105199002300010", IdProblem::Date, "110105199002300010"},
    {"NoLeapDayIn1900", "110105190002290010", IdProblem::Date, "110105190002290010"},
    {"Before1900", "110105189912310010", IdProblem::Date, "110105189912310010"},
    {"AfterToday", "110105202506160010", IdProblem::Date, "110105202506160010"},
    {"OldFifteenBadDate", "110105901301001", IdProblem::Date, "11010519901301001"},
    {"WrongCheck", "110105199001010011", IdProblem::Checksum, "110105199001010011"},
    {"WrongCheckX", "11010519900101001X", IdProblem::Checksum, "11010519900101001X"},
};

class ReadIdNumberTest : public testing::TestWithParam<ReadingCase> {};

TEST_P(ReadIdNumberTest, FindsTheFirstProblemAndTheDigits) {
    const ReadingCase& c = GetParam();
    const IdNumber number = ReadIdNumber(c.text, kToday);
    EXPECT_EQ(number.Problem, c.problem);
    // A 15-digit number with a bad date has no check character yet.
    EXPECT_EQ(std::string(number.Text()).substr(0, c.digits.size()), c.digits);
    EXPECT_EQ(number.Text().empty(), c.digits.empty());
}

INSTANTIATE_TEST_SUITE_P(Spellings, ReadIdNumberTest, testing::ValuesIn(kReadingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadIdNumber, ReadsBirthDateAndSexFromTheDigits) {
    const IdNumber woman = ReadIdNumber("110105199202290020", kToday);
    EXPECT_EQ(woman.Birth, (CivilDate{1992, 2, 29}));
    EXPECT_FALSE(woman.Male);
    const IdNumber man = ReadIdNumber("110105900101001", kToday);
    EXPECT_EQ(man.Birth, (CivilDate{1990, 1, 1}));
    EXPECT_TRUE(man.Male);
    EXPECT_EQ(ReadIdNumber("110105202506150012", kToday).Problem, IdProblem::Checksum)
        << "born today";
}

TEST(IdCheckCharacter, FollowsTheStandardsWorkedExample) {
    // GB 11643's example number 11010519491231002X.
    EXPECT_EQ(IdCheckCharacter("11010519491231002"), 'X');
    EXPECT_EQ(IdCheckCharacter("00000000000000000"), '1');
}

} // namespace
} // namespace quenlo
