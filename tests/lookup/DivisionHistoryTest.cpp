#include "lookup/DivisionHistory.h"
#include "base/Exceptions.h"
#include "base/Stream.h"
#include "tests/TestText.h"

#include <gtest/gtest.h>

namespace quenlo {
namespace {

using test::G;
using test::U;

DivisionHistory HistoryOf(const std::string& text) {
    return DivisionHistory(std::make_unique<TMemoryStream>(text));
}

const std::string kLines = G("110000\t1981\t\tp\t北京市\t\t北京市\t\t110000 北京市\n"
                             "110103\t1981\t2010\tc\t北京市\t\t崇文区\t2010 110101\t110101\n"
                             "360302\t1983\t1993\tc\t江西省\t萍乡市\t城关区\t1993 360302\t\n"
                             "360302\t1993\t\tc\t江西省\t萍乡市\t安源区\t\t360302\n");

TEST(DivisionHistory, FindsTheRunsOfACodeAndSplitsTheirFields) {
    const DivisionHistory history = HistoryOf(kLines);
    ASSERT_EQ(history.RunCount(), 4u);
    const DivisionHistory::Range runs = history.RunsOf(360302);
    EXPECT_EQ(runs.First, 2u);
    EXPECT_EQ(runs.End, 4u);
    const DivisionRun old = history.Run(2);
    EXPECT_EQ(old.LastYear, 1993);
    EXPECT_EQ(U(old.Prefecture), "萍乡市");
    EXPECT_EQ(U(old.Name), "城关区");
    EXPECT_EQ(old.Successors, "1993 360302");
    EXPECT_TRUE(history.Run(3).InUse());
    EXPECT_EQ(history.Run(0).Level, DivisionLevel::Province);
    EXPECT_TRUE(history.RunsOf(110101).Empty());
}

TEST(DivisionHistory, RefusesMalformedLines) {
    const std::pair<const char*, std::string> cases[] = {
        {"NoLineEnd", "110000\t1981\t\tp\ta\t\ta\t\t"},
        {"TooFewFields", "110000\t1981\t\tp\ta\t\ta\t\n"},
        {"ShortCode", "11000\t1981\t\tp\ta\t\ta\t\t\n"},
        {"YearNotDigits", "110000\t19x1\t\tp\ta\t\ta\t\t\n"},
        {"UnknownLevel", "110000\t1981\t\tq\ta\t\ta\t\t\n"},
        {"CodesOutOfOrder", "110101\t1981\t\tc\ta\t\ta\t\t\n110000\t1981\t\tp\ta\t\ta\t\t\n"},
    };
    for (const auto& [name, text] : cases)
        EXPECT_THROW(HistoryOf(text), EReadError) << name;
}

} // namespace
} // namespace quenlo
