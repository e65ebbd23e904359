#include "tests/core/FileKinds.h"
#include "tests/tools/RunTool.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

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
                             std::vector<std::string>{"--version-info", "a", "b"}}) {
        const Outcome outcome = RunTool(args);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_NE(outcome.err, "");
    }
}

// quenlo-find run as its own process, as a user without special rights when the test runs as root,
// so that a file of mode 000 is unreadable to it.
Outcome RunUnprivileged(const std::string& fileName) {
    QStringList arguments{QStringLiteral("--version-info"), QFile::decodeName(fileName.c_str())};
    QString program = QStringLiteral(QUENLO_FIND_EXECUTABLE);
    if (::geteuid() == 0) {
        arguments.prepend(program);
        arguments.prepend(QStringLiteral("--clear-groups"));
        arguments.prepend(QStringLiteral("--regid=nogroup"));
        arguments.prepend(QStringLiteral("--reuid=nobody"));
        program = QStringLiteral("setpriv");
    }
    QProcess process;
    process.start(program, arguments);
    // A guard against a hang only: the run takes milliseconds.
    if (!process.waitForFinished(60'000)) {
        process.kill();
        process.waitForFinished();
        return {-1, "", "no end"};
    }
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

class QuenloFindVersionInfoOfPath : public testing::TestWithParam<FileKind> {};

// A readable file without version information prints zeros; a path that is no regular file or
// cannot be read is named on standard error with its cause, and the run exits with 2.
TEST_P(QuenloFindVersionInfoOfPath, SaysWhatWentWrong) {
    const FileKind& kind = GetParam();
    const QTemporaryDir folder;
    QFile::setPermissions(folder.path(),
                          QFile::permissions(folder.path()) | QFile::ReadOther | QFile::ExeOther);
    const std::string path = kind.make(folder.path().toStdString());
    const Outcome outcome = RunUnprivileged(path);
    if (*kind.cause == '\0') {
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.out.substr(0, 8), "Major=0\n");
        EXPECT_EQ(outcome.err, "");
    } else {
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, "quenlo-find: " + path + ": " + kind.cause + "\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, QuenloFindVersionInfoOfPath, testing::ValuesIn(kFileKinds),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quenlo
