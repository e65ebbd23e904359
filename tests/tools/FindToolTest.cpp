#include "tests/tools/RunTool.h"

#include "platform/core/Resources.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quenlo {
namespace {

TEST(QuenloFind, PrintsTheLinesOfTheResultListInUtf8) {
    const Outcome outcome = RunTool({"city", "10"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "\n 匹配内容如下：\n\n 010 北京市\n");
    EXPECT_EQ(outcome.err, "");
}

TEST(QuenloFind, MobileEndsWithTheCityRowOfTheSegment) {
    const Outcome outcome = RunTool({"mobile", "1390000"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "\n 匹配内容如下：\n\n 0991 新疆维吾尔族自治区 乌鲁木齐市\n");
}

TEST(QuenloFind, ChineseTextIsAReverseSearch) {
    EXPECT_EQ(RunTool({"city", "北京"}).out, "\n 查找“北京”，匹配内容如下：\n\n 010 北京市\n");
}

TEST(QuenloFind, NoModeAndNoText) {
    EXPECT_EQ(RunTool({"none"}).out, "\n \n");
    EXPECT_EQ(RunTool({"mobile"}).out, "\n 不正确的手机号前七位\n");
}

TEST(QuenloFind, UsageErrorsExitWithTwo) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {}, {"city", "10", "extra"}, {"town", "10"}, {"City2"}}) {
        const Outcome outcome = RunTool(args);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_NE(outcome.err.find("usage: quenlo-find MODE [TEXT]"), std::string::npos);
    }
}

TEST(QuenloFind, TextThatGbkCannotHoldExitsWithTwo) {
    for (const char* text : {"😀", "\xFF\xFE", "\xE5\x8C"}) {
        const Outcome outcome = RunTool({"city", text});
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_NE(outcome.err.find("GBK"), std::string::npos);
    }
}

TEST(QuenloFind, MissingTableIsReported) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("Info");
    ScopedResourceRoot root(dir.path().toStdString());
    const Outcome outcome = RunTool({"idcard", "110101"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "quenlo-find: Resource IDCard not found.\n");
}

} // namespace
} // namespace quenlo
