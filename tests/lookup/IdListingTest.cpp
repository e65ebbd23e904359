#include "lookup/IdListing.h"
#include "lookup/LineList.h"
#include "tests/TestText.h"
#include "tests/lookup/ShippedHistory.h"

#include <gtest/gtest.h>

namespace quenlo {
namespace {

using test::G;
using test::U;

constexpr CivilDate kToday{2025, 6, 15};

std::vector<std::string> Lines(const LineList& list) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < list.Count(); ++i)
        lines.push_back(U(list.Line(i)));
    return lines;
}

std::vector<std::string> IdLines(std::string_view number) {
    LineList list;
    ListIdAnswer(CheckId(number, kToday, ShippedHistory()), list);
    return Lines(list);
}

TEST(ListIdAnswer, ShowsTheNumberItsRegionWhereItLiesTodayAndTheNote) {
    EXPECT_EQ(
        IdLines("342401200103150023"),
        (std::vector<std::string>{
            "", " 匹配内容如下：", "",
            " 342401200103150023 2001-03-15 女 24岁 342401 安徽省 六安地区 六安市（1981-1999）",
            " 今属 341502 安徽省 六安市 金安区;341503 安徽省 六安市 裕安区",
            " 出生年份不在地区代码使用的年份内"}));
    EXPECT_EQ(IdLines("110105199001010010").back(),
              " 110105199001010010 1990-01-01 男 35岁 110105 北京市 朝阳区（1981-）");
    EXPECT_EQ(IdLines("110105199001010011"),
              (std::vector<std::string>{"", " 不正确的身份证号：校验码不对"}));
}

TEST(ListRegionAnswer, ShowsEveryRunWithItsSuccessors) {
    LineList list;
    ListRegionAnswer(LookUpRegion("360302", ShippedHistory()), list);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{
                               "", " 匹配内容如下：", "",
                               " 360302 江西省 萍乡市 城关区（1983-1993） 后继：1993 360302 江西省 "
                               "萍乡市 安源区",
                               " 360302 江西省 萍乡市 安源区（1993-）"}));
}

} // namespace
} // namespace quenlo
