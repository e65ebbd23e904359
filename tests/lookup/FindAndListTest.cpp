#include "lookup/FindCommand.h"
#include "lookup/KeyedTextTable.h"
#include "lookup/LineList.h"
#include "lookup/MobileSegmentTable.h"
#include "lookup/ResultListing.h"

#include "base/Stream.h"
#include "tests/TestText.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace quenlo {
namespace {

using test::G;
using test::U;
using Lines = std::vector<std::string>;

KeyedTextTable TextTable(const char* utf8) {
    TMemoryStream stream(G(utf8));
    return KeyedTextTable(stream);
}

MobileSegmentTable MobileTable(std::initializer_list<std::pair<int, std::uint16_t>> entries) {
    std::string bytes(200000, '\0');
    for (const auto& [segment, code] : entries) {
        const std::size_t at = static_cast<std::size_t>(segment - 1300000) * 2;
        bytes[at] = static_cast<char>(code & 0xFF);
        bytes[at + 1] = static_cast<char>(code >> 8);
    }
    TMemoryStream stream(std::move(bytes));
    return MobileSegmentTable(stream);
}

// Small tables of real rows, in the format of the program's tables.
struct Fixture {
    KeyedTextTable City = TextTable("10=北京市\r\n20=广东省 广州市\r\n531=山东省 济南市\r\n"
                                    "755=广东省 深圳市\r\n991=新疆维吾尔族自治区 乌鲁木齐市\r\n");
    KeyedTextTable Country = TextTable("1=美国/加拿大\r\n86=中华人民共和国\r\n852=香港\r\n");
    KeyedTextTable PostCode = TextTable("010000=内蒙古 呼和浩特\r\n100000=北京 北京市\r\n"
                                        "324000=浙江 衢州\r\n324000=浙江 衢县\r\n");
    KeyedTextTable IDCard = TextTable("110000=北京市\r\n110100=北京市 市辖区\r\n"
                                      "110101=北京市 东城区\r\n232700=黑龙江省 大兴安岭地区\r\n"
                                      "232700=黑龙江省 大兴安岭地区\r\n433001=湖南省 怀化市 \r\n"
                                      "740000=华侨");
    MobileSegmentTable Mobile = MobileTable({{1300000, 10},
                                             {1300001, 519},  // not a City key here
                                             {1300005, 1000}, // outside the area codes
                                             {1390000, 991},
                                             {1399999, 991}});
    LookupTables Tables{&Country, &City, &PostCode, &IDCard, &Mobile};

    // The table that a mode lists; Mobile lists City.
    const KeyedTextTable& TableFor(LookupMode mode) const {
        switch (mode) {
        case LookupMode::Country:
            return Country;
        case LookupMode::PostCode:
            return PostCode;
        case LookupMode::IDCard:
            return IDCard;
        default:
            return City;
        }
    }
};

Lines Query(std::optional<LookupMode> mode, const char* utf8Input, const LookupTables& tables) {
    FindState state = Find(G(utf8Input), mode, tables);
    LineList list;
    list.Add("usage text of the window");
    ListResults(state, list);
    EXPECT_EQ(list.UpdateDepth(), 0);
    return U(list.Lines());
}

const char* const kWholeTable = "<every row of the table>";

Lines WholeTable(const KeyedTextTable& table, std::string_view prefix) {
    Lines rows;
    for (std::int32_t i = 0; i < table.Count(); ++i)
        rows.push_back(" " + std::string(prefix) + U(table.Names(i)) + " " +
                       U(table.ValueFromIndex(i)));
    return rows;
}

struct QueryCase {
    const char* name;
    std::optional<LookupMode> mode;
    std::vector<const char*> inputs; // every input gives the same lines
    Lines lines;                     // kWholeTable stands for all rows of the mode's table
};

void PrintTo(const QueryCase& c, std::ostream* os) {
    *os << c.name;
}

using M = LookupMode;
// clang-format off
const QueryCase kQueryCases[] = {
    {"CityFound", M::City, {"10", " 10", "010", "0010", "$A", "x0A", "0X0a", "+10"},
     {"", " 匹配内容如下：", "", " 010 北京市"}},
    {"CityTrailingSpaceIsAReverseSearch", M::City, {"10 "}, {"", " 查找“10”，匹配内容如下：", ""}},
    {"CityZeroIsAReverseSearch", M::City, {"0"}, {"", " 查找“0”，匹配内容如下：", ""}},
    {"CityEmptyListsAll", M::City, {"", " \t "}, {"", " 全部内容如下：", "", kWholeTable}},
    {"CityOutOfRange", M::City, {"9", "1000", "-10", "5"},
     {"", " 不正确的城市区号，全部内容如下：", "", kWholeTable}},
    {"CityNotFound", M::City, {"26"}, {"", " 未到到指定的城市区号，全部内容如下：", "", kWholeTable}},
    {"CityReverseSearch", M::City, {"北京", "\t 北京\r\n"}, {"", " 查找“北京”，匹配内容如下：", "", " 010 北京市"}},
    {"CityReverseSearchSeveralRows", M::City, {"广东"},
     {"", " 查找“广东”，匹配内容如下：", "", " 020 广东省 广州市", " 0755 广东省 深圳市"}},
    {"ReverseSearchNeverMatchesAcrossCharacters", M::City, {"本"}, {"", " 查找“本”，匹配内容如下：", ""}},
    {"CountryWithLeadingZeros", M::Country, {"0086", "86"}, {"", " 匹配内容如下：", "", " 0086 中华人民共和国"}},
    {"CountryOneDigit", M::Country, {"1"}, {"", " 匹配内容如下：", "", " 001 美国/加拿大"}},
    {"CountryOutOfRange", M::Country, {"100000"}, {"", " 不正确的国家代号，全部内容如下：", "", kWholeTable}},
    {"PostCodeRepeatedKey", M::PostCode, {"324000"},
     {"", " 匹配内容如下：", "", " 324000 浙江 衢州", " 324000 浙江 衢县"}},
    {"PostCodeFiveDigitsPadded", M::PostCode, {"10000"}, {"", " 匹配内容如下：", "", " 010000 内蒙古 呼和浩特"}},
    {"PostCodeFallsBack", M::PostCode, {"100011"}, {"", " 匹配内容如下：", "", " 100000 北京 北京市"}},
    {"PostCodeOutOfRange", M::PostCode, {"9999"}, {"", " 不正确的邮政编码，全部内容如下：", "", kWholeTable}},
    {"IDCardFound", M::IDCard, {"110101"}, {"", " 匹配内容如下：", "", " 110101 北京市 东城区"}},
    {"IDCardFallsBackToTheLongestPrefix", M::IDCard, {"110199"},
     {"", " 匹配内容如下：", "", " 110100 北京市 市辖区"}},
    {"IDCardIdenticalRows", M::IDCard, {"232700"},
     {"", " 匹配内容如下：", "", " 232700 黑龙江省 大兴安岭地区", " 232700 黑龙江省 大兴安岭地区"}},
    {"IDCardNotFoundAfterFallback", M::IDCard, {"999999"},
     {"", " 未到到指定的身份证前六位，全部内容如下：", "", kWholeTable}},
    {"IDCardBelowRange", M::IDCard, {"99999"}, {"", " 不正确的身份证前六位，全部内容如下：", "", kWholeTable}},
    {"ValueShownAsStored", M::IDCard, {"433001"}, {"", " 匹配内容如下：", "", " 433001 湖南省 怀化市 "}},
    {"ReverseSearchTextIsTrimmedButValueIsNot", M::IDCard, {"怀化市 "},
     {"", " 查找“怀化市”，匹配内容如下：", "", " 433001 湖南省 怀化市 "}},
    {"MobileFound", M::Mobile, {"1390000", "1399999"},
     {"", " 匹配内容如下：", "", " 0991 新疆维吾尔族自治区 乌鲁木齐市"}},
    {"MobileLowestSegment", M::Mobile, {"1300000"}, {"", " 匹配内容如下：", "", " 010 北京市"}},
    {"MobileRejected", M::Mobile, {"1299999", "1400000", "13900000000", "北京", "", "0"},
     {"", " 不正确的手机号前七位"}},
    {"MobileSegmentWithoutRegion", M::Mobile, {"1380000"}, {"", " 未到到指定的手机号前七位"}},
    {"MobileAreaCodeNotInCity", M::Mobile, {"1300001"},
     {"", " 未到到指定的手机号前七位，全部内容如下：", "", kWholeTable}},
    {"MobileAreaCodeOutOfRange", M::Mobile, {"1300005"},
     {"", " 不正确的手机号前七位，全部内容如下：", "", kWholeTable}},
    {"NoModeSelected", std::nullopt, {"10", ""}, {"", " "}},
};
// clang-format on

class FindAndList : public testing::TestWithParam<QueryCase> {};

TEST_P(FindAndList, GivesTheLinesOfTheResultList) {
    static const Fixture fixture;
    const QueryCase& c = GetParam();
    Lines expected = c.lines;
    if (expected.back() == kWholeTable) {
        expected.pop_back();
        for (const std::string& row :
             WholeTable(fixture.TableFor(*c.mode), ParametersOf(*c.mode).Prefix))
            expected.push_back(row);
    }
    for (const char* input : c.inputs)
        EXPECT_EQ(Query(c.mode, input, fixture.Tables), expected) << "input \"" << input << "\"";
}

INSTANTIATE_TEST_SUITE_P(Cases, FindAndList, testing::ValuesIn(kQueryCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FindCommand, StateOfAFallbackHitHoldsTheKeyFound) {
    const Fixture fixture;
    const FindState state = Find("110199", M::IDCard, fixture.Tables);
    EXPECT_EQ(state.SearchText, "110100");
    EXPECT_EQ(state.FoundIndex, 1);
    EXPECT_EQ(state.Message, "");
    EXPECT_EQ(state.Table, &fixture.IDCard);
}

TEST(FindCommand, MobileStateHoldsTheAreaCode) {
    const Fixture fixture;
    const FindState state = Find("1390000", M::Mobile, fixture.Tables);
    EXPECT_EQ(state.Number, 991);
    EXPECT_EQ(state.Prefix, "0");
    EXPECT_EQ(state.SearchText, "991");
    EXPECT_EQ(state.Table, &fixture.City);
}

TEST(FindCommand, TablesThatWereNeverLoadedActEmpty) {
    const Fixture fixture;
    const LookupTables none;
    EXPECT_EQ(Query(M::City, "10", none), (Lines{"", " 未到到指定的城市区号，全部内容如下：", ""}));
    EXPECT_EQ(Query(M::PostCode, "", none), (Lines{"", " 全部内容如下：", ""}));
    EXPECT_EQ(Query(M::Mobile, "1390000", none), (Lines{"", " 未到到指定的手机号前七位"}));
    const LookupTables mobileOnly{nullptr, nullptr, nullptr, nullptr, &fixture.Mobile};
    EXPECT_EQ(Query(M::Mobile, "1390000", mobileOnly),
              (Lines{"", " 未到到指定的手机号前七位，全部内容如下：", ""}));
    const MobileSegmentTable unloaded;
    const LookupTables emptyMobile{nullptr, &fixture.City, nullptr, nullptr, &unloaded};
    EXPECT_EQ(Query(M::Mobile, "1390000", emptyMobile), (Lines{"", " 未到到指定的手机号前七位"}));
}

TEST(FindCommand, AnyInputBytesGiveAResult) {
    const Fixture fixture;
    const std::string inputs[] = {std::string("\0", 1),   "\xFF\xFE", "\xB1", "=",       "\r\n",
                                  std::string(1000, '9'), "-",        "$",    "\x81\x40"};
    for (const std::string& input : inputs)
        for (LookupMode mode : {M::Mobile, M::City, M::Country, M::PostCode, M::IDCard}) {
            FindState state = Find(input, mode, fixture.Tables);
            LineList list;
            ListResults(state, list);
            EXPECT_GE(list.Count(), 2u);
        }
}

// A sink whose Add fails after a number of lines.
class FailingSink : public LineList {
public:
    explicit FailingSink(int linesBeforeFailure) : left_(linesBeforeFailure) {}
    void Add(std::string_view line) override {
        if (left_-- == 0)
            throw std::runtime_error("list full");
        LineList::Add(line);
    }

private:
    int left_;
};

TEST(ResultListing, UpdateEndsEvenWhenAddingFails) {
    const Fixture fixture;
    FindState state = Find("", M::City, fixture.Tables);
    FailingSink sink(3);
    EXPECT_THROW(ListResults(state, sink), std::runtime_error);
    EXPECT_EQ(sink.UpdateDepth(), 0);
    EXPECT_EQ(sink.Count(), 3u);
}

} // namespace
} // namespace quenlo
