// The quenlo-find executable itself: its version, output to places that refuse it, and input it
// cannot read.
#include <QProcess>
#include <csignal>
#include <sys/resource.h>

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
    EXPECT_EQ(run.out,
              "quenlo-find 1.1.7.1404\n"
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

// The reader of the pipe is gone (| head -n 1): the run ends quietly, with the status a shell
// gives a program that a closed pipe ended.
TEST(QuenloFindExecutable, ClosedPipeEndsTheRunQuietly) {
    const ProcessRun run = Shell("exec 3>&1; (\"$0\" --batch phone; echo \"status $?\" >&3) | true",
                                 QByteArray("13800138000\n").repeated(100000));
    EXPECT_EQ(run.out, "status 141\n");
    EXPECT_EQ(run.err, "");
}

TEST(QuenloFindExecutable, BatchFromUnreadableInputNamesTheCause) {
    const std::pair<const char*, const char*> cases[] = {
        {"\"$0\" --batch city < /", "Is a directory"},
        {"\"$0\" --batch city <&-", "Bad file descriptor"},
        {"\"$0\" --batch city 0>/dev/null", "Bad file descriptor"},
    };
    for (const auto& [script, cause] : cases) {
        const ProcessRun run = Shell(script);
        EXPECT_EQ(run.status, 2) << script;
        EXPECT_EQ(run.err, std::string("quenlo-find: cannot read standard input: ") + cause + "\n")
            << script;
    }
}

// A stop signal ends a batch between records, whether it comes while the batch writes or while
// it waits for more input: every record whole, and the status 128 + the signal.
struct StopCase {
    const char* name;
    int signal;
    int lines; // written to the batch, whose input then stays open
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

const StopCase kStopCases[] = {
    {"TermWhileWriting", SIGTERM, 200000},
    {"IntWhileWriting", SIGINT, 200000},
    {"HupWaitingForInput", SIGHUP, 2},
    {"TermWaitingForInput", SIGTERM, 2},
};

class QuenloFindStop : public testing::TestWithParam<StopCase> {};

TEST_P(QuenloFindStop, EndsAtARecordBoundary) {
    constexpr std::string_view kRecord =
        "13800138000\tfound\t1380013\t北京市\t北京市\t010\t移动\tmobile\t\t\t\n";
    QProcess process;
    process.start(QUENLO_FIND_EXECUTABLE, {"--batch", "phone"});
    ASSERT_TRUE(process.waitForStarted());
    process.write(QByteArray("13800138000\n").repeated(GetParam().lines));
    QByteArray out;
    while (out.isEmpty() && process.waitForReadyRead(10000))
        out += process.readAllStandardOutput();
    ASSERT_FALSE(out.isEmpty());
    ::kill(static_cast<pid_t>(process.processId()), GetParam().signal);
    ASSERT_TRUE(process.waitForFinished(10000));
    out += process.readAllStandardOutput();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 128 + GetParam().signal);
    ASSERT_EQ(out.size() % kRecord.size(), 0u) << out.size();
    EXPECT_EQ(out, QByteArray(kRecord.data(), static_cast<qsizetype>(kRecord.size()))
                       .repeated(out.size() / static_cast<qsizetype>(kRecord.size())));
    EXPECT_EQ(process.readAllStandardError(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, QuenloFindStop, testing::ValuesIn(kStopCases),
                         [](const auto& info) { return std::string(info.param.name); });

#if defined(__SANITIZE_ADDRESS__)
#define QUENLO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUENLO_ADDRESS_SANITIZER 1
#endif
#endif

// A line of 100 MB among ordinary ones, under an address-space limit far below what holding it
// would take: the batch reads past it, and every line gets its record.
TEST(QuenloFindExecutable, HugeLineUnderAMemoryLimitLosesNoRecord) {
#ifdef QUENLO_ADDRESS_SANITIZER
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#endif
    constexpr rlim_t kLimit = 200 << 20;
    constexpr int kLines = 2000;
    QProcess process;
    process.setChildProcessModifier([] {
        const rlimit limit{kLimit, kLimit};
        setrlimit(RLIMIT_AS, &limit);
    });
    process.start(QUENLO_FIND_EXECUTABLE, {"--batch", "city"});
    ASSERT_TRUE(process.waitForStarted());
    const QByteArray lines = QByteArray("10\n").repeated(kLines);
    process.write(lines + QByteArray(100 << 20, '1') + "\n" + lines);
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(60000));
    const QByteArray record = "10\tfound\t010\t北京市\t\t\n";
    EXPECT_EQ(process.readAllStandardOutput(), record.repeated(kLines) + QByteArray(64, '1') +
                                                   "…\tinvalid\t\t\t\t输入行长于65536字节\n" +
                                                   record.repeated(kLines));
    EXPECT_EQ(process.exitCode(), 1);
}

} // namespace
