// The quenlo-find executable itself: its version, output to places that refuse it, and input it
// cannot read.
#include <QProcess>

#include <gtest/gtest.h>

namespace {

struct ProcessRun {
    int status;
    std::string out;
    std::string err;
};

// Runs `script` in sh with $0 the quenlo-find executable.
ProcessRun Shell(const QString& script, const QByteArray& input = {}) {
    QProcess process;
    process.start("/bin/sh", {"-c", script, QUENLO_FIND_EXECUTABLE});
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

// The program's version, then the data version of each phone table.
TEST(QuenloFindExecutable, VersionComesFromItsOwnVersionResource) {
    const ProcessRun run = Shell("XDG_DATA_HOME=/nonexistent \"$0\" --version");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "quenlo-find 1.1.7.1404\n"
                       "phone: 2025-02 (517,258 segments)\n"
                       "landline: 2025-02 (321 area codes), 2011 City table (15 older area codes)\n");
}

struct RefusedOutputCase {
    const char* name;
    const char* script;
    const char* cause;
};

void PrintTo(const RefusedOutputCase& c, std::ostream* os) {
    *os << c.name;
}

const RefusedOutputCase kRefusedOutputCases[] = {
    {"FullDevice", "\"$0\" city 10 > /dev/full", "No space left on device"},
    {"ClosedStandardOutput", "\"$0\" city 10 >&-", "Bad file descriptor"},
    {"HelpToFullDevice", "\"$0\" --help > /dev/full", "No space left on device"},
    {"BatchToFullDevice", "\"$0\" --batch phone > /dev/full", "No space left on device"},
    // The reader of the pipe is gone before the tool writes: a failed write, not a silent death.
    {"ClosedPipe", "exec 3>&1; (\"$0\" --batch phone; echo \"status $?\" >&3) | true",
     "Broken pipe"},
};

class QuenloFindRefusedOutput : public testing::TestWithParam<RefusedOutputCase> {};

TEST_P(QuenloFindRefusedOutput, EndsWithAMessageAndStatusTwo) {
    const ProcessRun run = Shell(GetParam().script, QByteArray("13800138000\n").repeated(100000));
    const std::string expected =
        std::string("quenlo-find: cannot write the output: ") + GetParam().cause + "\n";
    EXPECT_EQ(run.err, expected);
    if (run.out.starts_with("status "))
        EXPECT_EQ(run.out, "status 2\n");
    else
        EXPECT_EQ(run.status, 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuenloFindRefusedOutput, testing::ValuesIn(kRefusedOutputCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QuenloFindExecutable, BatchFromUnreadableInputIsAFailure) {
    for (const char* script : {"\"$0\" --batch city < /", "\"$0\" --batch city <&-"}) {
        const ProcessRun run = Shell(script);
        EXPECT_EQ(run.status, 2) << script;
        EXPECT_EQ(run.err, "quenlo-find: cannot read standard input\n") << script;
    }
}

} // namespace
