#include "base/IntSyntax.h"
#include "base/Exceptions.h"

#include <gtest/gtest.h>

#include <optional>

namespace quenlo {
namespace {

struct IntCase {
    const char* name;
    const char* text;
    std::optional<std::int32_t> expected;
};

const IntCase kIntCases[] = {
    {"Plain", "10", 10},
    {"LeadingSpacesSkipped", "   10", 10},
    {"LeadingZeros", "0010", 10},
    {"PlusSign", "+10", 10},
    {"MinusSign", "-10", -10},
    {"Zero", "0", 0},
    {"DollarHex", "$A", 10},
    {"XHex", "x0A", 10},
    {"UpperXHex", "X0a", 10},
    {"ZeroXHex", "0x0a", 10},
    {"ZeroUpperXHex", "0X0a", 10},
    {"NegatedHex", "-$A", -10},
    {"HexLeadingZeros", "$000000000A", 10},
    {"HexHighBitIsNegative", "$FFFFFFFF", -1},
    {"HexSmallestNegative", "$80000000", INT32_MIN},
    {"NegatedNegativeHex", "-$FFFFFFFF", 1},
    {"NegatedSmallestHexWraps", "-$80000000", INT32_MIN},
    {"Largest", "2147483647", INT32_MAX},
    {"Smallest", "-2147483648", INT32_MIN},
    {"ManyLeadingZerosBeforeLargest", "00000000002147483647", INT32_MAX},
    {"Empty", "", std::nullopt},
    {"OnlySpaces", "   ", std::nullopt},
    {"TrailingSpace", "10 ", std::nullopt},
    {"SpaceAfterSign", "- 10", std::nullopt},
    {"TwoSigns", "+-10", std::nullopt},
    {"SecondSignAfterDigits", "10-", std::nullopt},
    {"OtherBlankNotSkipped", "\t10", std::nullopt},
    {"SignOnly", "-", std::nullopt},
    {"HexPrefixOnly", "$", std::nullopt},
    {"ZeroXOnly", "0x", std::nullopt},
    {"HexDigitInDecimal", "1A", std::nullopt},
    {"NonHexDigitInHex", "$1G", std::nullopt},
    {"DecimalOverflow", "2147483648", std::nullopt},
    {"NegativeOverflow", "-2147483649", std::nullopt},
    {"ElevenDigitMobileNumber", "13900000000", std::nullopt},
    {"HexOver32Bits", "$100000000", std::nullopt},
    {"PrefixAfterZeros", "00x5", std::nullopt},
    {"ChineseText", "\xB1\xB1\xBE\xA9", std::nullopt},
};

void PrintTo(const IntCase& c, std::ostream* os) {
    *os << c.name;
}

class IntSyntax : public testing::TestWithParam<IntCase> {};

TEST_P(IntSyntax, ConvertsByTheSevenRules) {
    const IntCase& c = GetParam();
    EXPECT_EQ(TryStrToInt(c.text), c.expected);
    EXPECT_EQ(StrToIntDef(c.text, 0), c.expected.value_or(0));
}

INSTANTIATE_TEST_SUITE_P(Cases, IntSyntax, testing::ValuesIn(kIntCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IntSyntax, NulByteInsideTheTextFails) {
    EXPECT_EQ(TryStrToInt(std::string_view("1\0"
                                           "0",
                                           3)),
              std::nullopt);
}

TEST(IntSyntax, StrToIntThrowsWithTheText) {
    EXPECT_EQ(StrToInt(" $10"), 16);
    try {
        StrToInt("12a");
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'12a' is not a valid integer value");
    }
}

} // namespace
} // namespace quenlo
