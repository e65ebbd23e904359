// The engine over the tables built into the program, loaded the way the window loads them.
#include "lookup/FindCommand.h"
#include "lookup/KeyedTextTable.h"
#include "lookup/LineList.h"
#include "lookup/MobileSegmentTable.h"
#include "lookup/ResultListing.h"

#include "tests/TestText.h"
#include "tests/lookup/ShippedTables.h"

#include <gtest/gtest.h>

#include <optional>

namespace quenlo {
namespace {

using test::G;
using test::U;
using Lines = std::vector<std::string>;
using M = LookupMode;

Lines Query(std::optional<LookupMode> mode, const char* utf8Input) {
    FindState state = Find(G(utf8Input), mode, Shipped().Tables);
    LineList list;
    ListResults(state, list);
    return U(list.Lines());
}

struct ResultCase {
    const char* name;
    std::optional<LookupMode> mode;
    const char* input;
    Lines lines;
};

void PrintTo(const ResultCase& c, std::ostream* os) {
    *os << c.name;
}

const ResultCase kCompleteResults[] = {
    {"City10", M::City, "10", {"", " 匹配内容如下：", "", " 010 北京市"}},
    {"Country86", M::Country, "86", {"", " 匹配内容如下：", "", " 0086 中华人民共和国"}},
    {"Mobile1390000",
     M::Mobile,
     "1390000",
     {"", " 匹配内容如下：", "", " 0991 新疆维吾尔族自治区 乌鲁木齐市"}},
    {"IDCard110101", M::IDCard, "110101", {"", " 匹配内容如下：", "", " 110101 北京市 东城区"}},
    {"PostCode324000",
     M::PostCode,
     "324000",
     {"", " 匹配内容如下：", "", " 324000 浙江 衢州", " 324000 浙江 衢县"}},
    {"CityBeijing", M::City, "北京", {"", " 查找“北京”，匹配内容如下：", "", " 010 北京市"}},
    {"MobileBeijing", M::Mobile, "北京", {"", " 不正确的手机号前七位"}},
    {"IDCardFallsBackTo110100",
     M::IDCard,
     "110199",
     {"", " 匹配内容如下：", "", " 110100 北京市 市辖区"}},
    {"PostCodeFallsBackTo100000",
     M::PostCode,
     "100011",
     {"", " 匹配内容如下：", "", " 100000 北京 北京市"}},
    {"IDCardRepeatedRow",
     M::IDCard,
     "232700",
     {"", " 匹配内容如下：", "", " 232700 黑龙江省 大兴安岭地区", " 232700 黑龙江省 大兴安岭地区"}},
    {"CityTrailingSpaceSearchesValuesOnly", M::City, "10 ", {"", " 查找“10”，匹配内容如下：", ""}},
    {"MobileLowestSegment", M::Mobile, "1300000", {"", " 匹配内容如下：", "", " 010 北京市"}},
    {"MobileHighestSegment",
     M::Mobile,
     "1399999",
     {"", " 匹配内容如下：", "", " 0991 新疆维吾尔族自治区 乌鲁木齐市"}},
    {"MobileBelowTheSegments", M::Mobile, "1299999", {"", " 不正确的手机号前七位"}},
    {"MobileAboveTheSegments", M::Mobile, "1400000", {"", " 不正确的手机号前七位"}},
    {"MobileElevenDigits", M::Mobile, "13900000000", {"", " 不正确的手机号前七位"}},
    {"MobileSegmentWithoutRegion", M::Mobile, "1380000", {"", " 未到到指定的手机号前七位"}},
    {"MobileShowsTheAreaCodeNotTheNumber",
     M::Mobile,
     "1390531",
     {"", " 匹配内容如下：", "", " 0531 山东省 济南市"}},
};

class ShippedResults : public testing::TestWithParam<ResultCase> {};

TEST_P(ShippedResults, GivesTheCompleteResult) {
    EXPECT_EQ(Query(GetParam().mode, GetParam().input), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShippedResults, testing::ValuesIn(kCompleteResults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShippedTables, BadCityCodeListsAllRowsFromBeijingOn) {
    const Lines lines = Query(M::City, "5");
    ASSERT_EQ(lines.size(), 3u + static_cast<std::size_t>(Shipped().City.Count()));
    EXPECT_EQ(lines[1], " 不正确的城市区号，全部内容如下：");
    EXPECT_EQ(lines[3], " 010 北京市");
}

TEST(ShippedTables, IDCardNotFoundAfterSixLookups) {
    const FindState state = Find("999999", M::IDCard, Shipped().Tables);
    EXPECT_EQ(U(state.Message), "未到到指定的身份证前六位");
    EXPECT_EQ(state.Table, &Shipped().IDCard);
}

TEST(ShippedTables, RowsAndNamesAsTheProgramCarriesThem) {
    const ShippedTables& s = Shipped();
    // The row counts are the data's own business (its tests compare them with their targets).
    EXPECT_EQ(U(s.City.Strings(0)), "10=北京市");
    EXPECT_EQ(U(s.IDCard.Strings(s.IDCard.Count() - 1)), "740000=华侨"); // no line end after it
    EXPECT_EQ(s.PostCode.IndexOfName("10000"), -1);
    EXPECT_EQ(s.PostCode.IndexOfName("010000"), 0);
    EXPECT_EQ(s.City.IndexOfName("26"), -1);
    EXPECT_EQ(s.Country.IndexOfName("1"), 0);
    EXPECT_EQ(U(s.Country.ValueFromIndex(0)), "美国/加拿大");
    const std::int32_t quzhou = s.PostCode.IndexOfName("324000");
    EXPECT_EQ(U(s.PostCode.ValueFromIndex(quzhou)), "浙江 衢州");
    EXPECT_EQ(s.PostCode.Names(quzhou + 1), "324000");
    const std::int32_t daxinganling = s.IDCard.IndexOfName("232700");
    EXPECT_EQ(s.IDCard.Strings(daxinganling), s.IDCard.Strings(daxinganling + 1));
    EXPECT_NE(s.IDCard.Names(daxinganling - 1), "232700");
    EXPECT_EQ(U(s.IDCard.ValueFromIndex(s.IDCard.IndexOfName("433001"))), "湖南省 怀化市 ");
}

TEST(ShippedTables, EveryMobileAreaCodeIsACityKey) {
    const ShippedTables& s = Shipped();
    ASSERT_EQ(s.Mobile.Count(), MobileSegmentTable::kEntryCount);
    EXPECT_EQ(s.Mobile.Entry(0), 10);
    EXPECT_EQ(s.Mobile.Entry(1), 519);
    EXPECT_EQ(s.Mobile.Entry(99999), 991);
    EXPECT_EQ(s.Mobile.AreaCodeOf(1380000), 0);
    for (std::int32_t i = 0; i < s.Mobile.Count(); ++i) {
        if (const std::uint16_t code = s.Mobile.Entry(i); code != 0) {
            ASSERT_GE(s.City.IndexOfName(std::to_string(code)), 0) << "entry " << i;
        }
    }
}

} // namespace
} // namespace quenlo
