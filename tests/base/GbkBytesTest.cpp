#include "base/GbkBytes.h"

#include "tests/TestText.h"

#include <gtest/gtest.h>

namespace quenlo {
namespace {

using test::G;

TEST(GbkBytes, UpperCasingChangesOnlySingleByteAsciiLetters) {
    EXPECT_EQ(UpperCaseGbk("abz09=AZ"), "ABZ09=AZ");
    // "癮" is B0 61: its trail byte is 'a' and stays so ("癆" is B0 41).
    EXPECT_EQ(UpperCaseGbk(G("癮a")), G("癮A"));
    EXPECT_EQ(UpperCaseGbk("\xB0"), "\xB0"); // a lone lead byte at the end
    EXPECT_TRUE(SameUpperCased(G("x癮"), G("X癮")));
    EXPECT_FALSE(SameUpperCased(G("癮"), G("癆")));
    EXPECT_FALSE(SameUpperCased("ab", "abc"));
    EXPECT_EQ(HashUpperCased("abc"), HashUpperCased("ABC"));
    EXPECT_NE(HashUpperCased(G("癮")), HashUpperCased(G("癆")));
}

constexpr std::size_t npos = std::string_view::npos;

struct SearchCase {
    const char* name;
    const char* value; // UTF-8
    const char* text;  // UTF-8
    std::size_t at;    // in the GBK bytes of value
};

const SearchCase kSearchCases[] = {
    {"AtStart", "北京市", "北京", 0},
    {"InTheMiddle", "广东省 深圳市", "深圳", 7},
    {"AfterAsciiByte", "x北京", "北京", 1},
    {"AcrossTwoCharacters", "北京", "本", npos},  // 北京 = B1 B1 BE A9, 本 = B1 BE
    {"LatinLetterInATrailByte", "癮", "a", npos}, // 癮 = B0 61
    {"LatinLetterAfterCharacter", "癮a", "a", 2},
    {"BarInATrailByte", "眧|", "|", 2}, // 眧 = B1 7C
    {"FalseMatchBeforeTrueOne", "北京本", "本", 4},
    {"NotThere", "北京市", "上海", npos},
    {"EmptyText", "北京市", "", 0},
    {"TextLongerThanValue", "北", "北京", npos},
};

void PrintTo(const SearchCase& c, std::ostream* os) {
    *os << c.name;
}

class BoundarySearch : public testing::TestWithParam<SearchCase> {};

TEST_P(BoundarySearch, MatchesOnlyAtCharacterBoundaries) {
    const SearchCase& c = GetParam();
    EXPECT_EQ(FindAtCharBoundary(G(c.value), G(c.text)), c.at);
}

INSTANTIATE_TEST_SUITE_P(Cases, BoundarySearch, testing::ValuesIn(kSearchCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GbkBytes, FullWidthFormsStandForTheirAsciiCharacters) {
    // "０", "９", "Ｘ", "ｘ", "－", the ideographic space; then "￥", "￣", "北", a row A3 byte
    // out of range.
    const std::pair<const char*, char> cases[] = {
        {"\xA3\xB0", '0'}, {"\xA3\xB9", '9'}, {"\xA3\xD8", 'X'}, {"\xA3\xF8", 'x'},
        {"\xA3\xAD", '-'}, {"\xA1\xA1", ' '}, {"\xA3\xA4", 0},   {"\xA3\xFE", 0},
        {"\xB1\xB1", 0},   {"\xA3\x80", 0}};
    for (const auto& [pair, ascii] : cases)
        EXPECT_EQ(AsciiOfFullWidth(static_cast<unsigned char>(pair[0]),
                                   static_cast<unsigned char>(pair[1])),
                  ascii)
            << std::hex << +static_cast<unsigned char>(pair[1]);
}

} // namespace
} // namespace quenlo
