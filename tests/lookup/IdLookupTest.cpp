#include "lookup/IdLookup.h"
#include "lookup/IdMessages.h"
#include "tests/TestText.h"
#include "tests/lookup/ShippedHistory.h"

#include <gtest/gtest.h>

namespace quenlo {
namespace {

using test::G;
using test::U;

constexpr CivilDate kToday{2025, 6, 15};

// Made-up numbers on the prefixes of real cards, each with its check character computed.
struct PlacingCase {
    const char* name;
    const char* number;
    RegionStatus status;
    const char* place; // province, prefecture and county as named in the birth year
    std::int32_t firstYear, lastYear;
    const char* today;   // UTF-8
    const char* message; // UTF-8, the note of a valid number
};

void PrintTo(const PlacingCase& c, std::ostream* os) {
    *os << c.name;
}

const std::string kOutsideYears = U(kIdBirthOutsideRegionYears);
const std::string kUnknown = U(kIdUnknownRegion);

const PlacingCase kPlacingCases[] = {
    {"CurrentDistrict", "110105199001010010", RegionStatus::Current, "北京市  朝阳区", 1981, 0, "",
     ""},
    {"CurrentSince2009", "120116201001010011", RegionStatus::Current, "天津市  滨海新区", 2009, 0,
     "", ""},
    {"BornBeforeTheCodeBegan", "120116198001010017", RegionStatus::Current, "天津市  滨海新区",
     2009, 0, "", kOutsideYears.c_str()},
    {"AbolishedCountyBornAfter", "342401200103150023", RegionStatus::Historical,
     "安徽省 六安地区 六安市", 1981, 1999,
     "341502 安徽省 六安市 金安区;341503 安徽省 六安市 裕安区", kOutsideYears.c_str()},
    {"AbolishedCountyBornBefore1981", "342401197001010017", RegionStatus::Historical,
     "安徽省 六安地区 六安市", 1981, 1999,
     "341502 安徽省 六安市 金安区;341503 安徽省 六安市 裕安区", ""},
    {"AbolishedLongAgo", "230122199406070031", RegionStatus::Historical, "黑龙江省 哈尔滨市 阿城县",
     1983, 1987, "230104 黑龙江省 哈尔滨市 道外区;230112 黑龙江省 哈尔滨市 阿城区",
     kOutsideYears.c_str()},
    {"SuccessorAbolishedToo", "412723198501010010", RegionStatus::Historical,
     "河南省 周口地区 商水县", 1981, 2000,
     "411602 河南省 周口市 川汇区;411623 河南省 周口市 商水县", ""},
    {"PartsPassedOver", "370284200001010015", RegionStatus::Historical, "山东省 青岛市 胶南市",
     1990, 2012, "370211 山东省 青岛市 黄岛区", ""},
    {"OneYearCode", "441282199311110012", RegionStatus::Historical, "广东省 肇庆市 罗定市", 1993,
     1994, "445381 广东省 云浮市 罗定市", ""},
    {"ParentNamedInTheBirthYear", "420602199001010011", RegionStatus::Current,
     "湖北省 襄樊市 襄城区", 1984, 0, "", ""},
    {"NamedInTheBirthYear", "420600198501010010", RegionStatus::Current, "湖北省 襄樊市 ", 1981, 0,
     "", ""},
    {"ChangedIn2025", "500105202001010018", RegionStatus::Historical, "重庆市  江北区", 1997, 2025,
     "500157 重庆市 两江新区", ""},
    {"UnknownInKnownPrefecture", "321119199001010019", RegionStatus::Unknown, "  ", 0, 0,
     "321100 江苏省 镇江市", kUnknown.c_str()},
    {"UnknownInKnownPrefectureToo", "632824198001010017", RegionStatus::Unknown, "  ", 0, 0,
     "632800 青海省 海西蒙古族藏族自治州", kUnknown.c_str()},
    {"UnknownUnderAGroupingCode", "429099199001010016", RegionStatus::Unknown, "  ", 0, 0,
     "420000 湖北省", kUnknown.c_str()},
};

class CheckIdTest : public testing::TestWithParam<PlacingCase> {};

TEST_P(CheckIdTest, PlacesTheCodeAndKeepsTheNumberValid) {
    const PlacingCase& c = GetParam();
    const IdAnswer answer = CheckId(c.number, kToday, ShippedHistory());
    EXPECT_EQ(answer.Number.Problem, IdProblem::None);
    EXPECT_EQ(answer.Status, c.status);
    std::string place = "  ";
    if (answer.Region)
        place = U(answer.Region->Province) + ' ' + U(answer.Region->Prefecture) + ' ' +
                (answer.Region->Level == DivisionLevel::County ? U(answer.Region->Name) : "");
    EXPECT_EQ(place, c.place);
    EXPECT_EQ(answer.FirstYear, c.firstYear);
    EXPECT_EQ(answer.LastYear, c.lastYear);
    EXPECT_EQ(U(answer.Today), c.today);
    EXPECT_EQ(U(answer.Message), c.message);
}

INSTANTIATE_TEST_SUITE_P(Prefixes, CheckIdTest, testing::ValuesIn(kPlacingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CheckId, AnInvalidNumberSaysWhatFailsAndKeepsWhatWasRead) {
    const IdAnswer checksum = CheckId("342401200103150024", kToday, ShippedHistory());
    EXPECT_EQ(checksum.Message, kIdBadChecksum);
    EXPECT_EQ(checksum.Status, RegionStatus::Historical);
    EXPECT_EQ(checksum.Age, 24);
    const IdAnswer date = CheckId("342401200113150023", kToday, ShippedHistory());
    EXPECT_EQ(date.Message, kIdBadDate);
    EXPECT_EQ(date.Status, RegionStatus::Historical);
    const IdAnswer length = CheckId("3424012001031500", kToday, ShippedHistory());
    EXPECT_EQ(length.Message, kIdBadLength);
    EXPECT_FALSE(length.Region);
}

} // namespace
} // namespace quenlo
