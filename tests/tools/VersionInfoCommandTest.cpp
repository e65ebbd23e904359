#include "tests/tools/RunTool.h"

#include <gtest/gtest.h>

namespace quenlo {
namespace {

TEST(QuenloFindVersionInfo, PrintsTheFourteenFieldsOfTheProgram) {
    const Outcome outcome = RunTool({"--version-info", QUENLO_FIND_EXECUTABLE});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "Major=1\n"
                           "Minor=1\n"
                           "Release=7\n"
                           "Build=1404\n"
                           "CompanyName=Orvane\n"
                           "ProductName=Orvane 实用工具\n"
                           "ProductVersion=1.0.0.6299\n"
                           "FileVersion=1.1.7.1404\n"
                           "FileDescription=Quenlo\n"
                           "InternalName=Zefo\n"
                           "OriginalFilename=Zefo.exe\n"
                           "LegalCopyright=版权所有 (C) 2026 Orvane\n"
                           "LegalTrademarks=Orvane 是 Orvane 工作室的商标\n"
                           "Comments=\n");
    EXPECT_EQ(outcome.err, "");
}

TEST(QuenloFindVersionInfo, FileWithoutVersionInformationPrintsZerosAndExitsZero) {
    const Outcome outcome =
        RunTool({"--version-info", QUENLO_VERSION_FIXTURES "/NoVersion.pe32.dll"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "Major=0\nMinor=0\nRelease=0\nBuild=0\nCompanyName=\nProductName=\n"
                           "ProductVersion=\nFileVersion=\nFileDescription=\nInternalName=\n"
                           "OriginalFilename=\nLegalCopyright=\nLegalTrademarks=\nComments=\n");
}

TEST(QuenloFindVersionInfo, StringsOfAWindowsFileInUtf8) {
    const Outcome outcome =
        RunTool({"--version-info", QUENLO_VERSION_FIXTURES "/FirstTranslationUsed.pe64.dll"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_NE(outcome.out.find("\nCompanyName=中文公司\n"), std::string::npos) << outcome.out;
}

TEST(QuenloFindVersionInfo, UsageErrorsExitWithTwo) {
    for (const auto& args : {std::vector<std::string>{"--version-info"},
                             std::vector<std::string>{"--version-info", "a", "b"},
                             std::vector<std::string>{"--version-info", "\xFF"},
                             std::vector<std::string>{"--version-info", "\xF0\x9F\x98\x80"}}) {
        const Outcome outcome = RunTool(args);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_NE(outcome.err, "");
    }
}

} // namespace
} // namespace quenlo
