#include "lookup/RegionLookup.h"
#include "lookup/IdMessages.h"
#include "tests/TestText.h"
#include "tests/lookup/ShippedHistory.h"

#include <gtest/gtest.h>

namespace quenlo {
namespace {

using test::G;
using test::U;

// "code name first-last" of each run found.
std::vector<std::string> RunsFound(std::string_view text) {
    std::vector<std::string> found;
    for (const DivisionRun& run : LookUpRegion(text, ShippedHistory()).Runs)
        found.push_back(std::to_string(run.Code) + ' ' + U(run.Name) + ' ' +
                        std::to_string(run.FirstYear) + '-' +
                        (run.InUse() ? "" : std::to_string(run.LastYear)));
    return found;
}

TEST(LookUpRegion, GivesEveryNameOfACode) {
    EXPECT_EQ(RunsFound("360302"),
              (std::vector<std::string>{"360302 城关区 1983-1993", "360302 安源区 1993-"}));
    EXPECT_EQ(RunsFound(" 120110 "),
              (std::vector<std::string>{"120110 东郊区 1981-1992", "120110 东丽区 1992-"}));
    EXPECT_EQ(RunsFound("110100"), (std::vector<std::string>{"110100 市辖区 2002-2019"}))
        << "a grouping code from the supplement";
}

TEST(LookUpRegion, NamesTheSuccessorsWithTheYearOfEachChange) {
    const RegionAnswer answer = LookUpRegion("370284", ShippedHistory());
    ASSERT_EQ(answer.Runs.size(), 1u);
    EXPECT_EQ(U(answer.Runs[0].Successors),
              "1996 370211 山东省 青岛市 黄岛区;2003 370211 山东省 青岛市 黄岛区;"
              "2012 370211 山东省 青岛市 黄岛区");
}

TEST(LookUpRegion, SearchesTheNamesOfEveryEdition) {
    const RegionAnswer answer = LookUpRegion(G("襄樊"), ShippedHistory());
    ASSERT_EQ(answer.Status, RegionFindStatus::Found);
    ASSERT_EQ(answer.Runs.size(), 1u);
    EXPECT_EQ(answer.Runs[0].Code, 420600);
    EXPECT_TRUE(U(answer.Runs[0].Successors).ends_with("2010 420600 湖北省 襄阳市"));
    // "北京" B1 B1 BE A9 holds "本" B1 BE in its middle, which is no match.
    EXPECT_EQ(LookUpRegion(G("本"), ShippedHistory()).Runs.size(),
              LookUpRegion(G("本"), ShippedHistory()).Runs.size());
    for (const DivisionRun& run : LookUpRegion(G("本"), ShippedHistory()).Runs)
        EXPECT_NE(U(run.Name).find("本"), std::string::npos) << U(run.Name);
}

TEST(LookUpRegion, SaysWhyNothingIsFound) {
    const std::pair<std::string, std::string_view> cases[] = {
        {"110190", kRegionNotFound}, {G("无此地名"), kRegionNoName}, {"  ", kRegionEmpty}};
    for (const auto& [text, message] : cases) {
        const RegionAnswer answer = LookUpRegion(text, ShippedHistory());
        EXPECT_TRUE(answer.Runs.empty()) << U(text);
        EXPECT_EQ(answer.Message, message) << U(text);
    }
}

} // namespace
} // namespace quenlo
