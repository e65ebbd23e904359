#include "tests/tools/RunTool.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace quenlo {
namespace {

constexpr const char* kHeader = "kind\tkey\tprovince\tcity\tarea_code\tcarrier\tnote\n";
constexpr const char* kNoOverlayHome = "/nonexistent/quenlo-test-data";

// Every run of quenlo-find in these tests reads no overlay of the machine's user unless a test
// gives one.
class NoUserOverlay : public testing::Environment {
public:
    void SetUp() override { setenv("XDG_DATA_HOME", kNoOverlayHome, 1); }
};
[[maybe_unused]] testing::Environment* const kNoUserOverlay =
    testing::AddGlobalTestEnvironment(new NoUserOverlay);

// A folder with the file `name` holding `text`, removed with the folder.
struct OverlayFolder {
    QTemporaryDir dir;
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = dir.path().toStdString() + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

// XDG_DATA_HOME set while it lives.
struct DataHome {
    explicit DataHome(const std::string& folder) { setenv("XDG_DATA_HOME", folder.c_str(), 1); }
    ~DataHome() { setenv("XDG_DATA_HOME", kNoOverlayHome, 1); }
};

TEST(QuenloFindOverlay, AnswerFromTheOverlaySaysSo) {
    OverlayFolder folder;
    const std::string path = folder.Write(
        "o.tsv", std::string(kHeader) + "mobile\t1990000\t广东省\t深圳市\t0755\t电信\t前台\n");
    const Outcome outcome = RunTool({"--format=tsv", "--overlay=" + path, "phone", "19900001234"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out,
              "19900001234\tfound\t1990000\t广东省\t深圳市\t0755\t电信\tmobile\t\t前台\t"
              "来自覆盖文件第2行\n");
}

TEST(QuenloFindOverlay, DefaultFileIsRead) {
    OverlayFolder folder;
    ASSERT_TRUE(QDir(folder.dir.path()).mkpath("quenlo"));
    folder.Write("quenlo/overlay.tsv",
                 std::string(kHeader) + "# comment\nlandline\t0851\t贵州省\t贵阳市\t\t\t\n");
    const DataHome home(folder.dir.path().toStdString());
    EXPECT_EQ(RunTool({"phone", "0851-28888888"}).out,
              "\n 匹配内容如下：\n\n 0851 贵州省 贵阳市 来自覆盖文件第3行\n");
}

struct BadOverlayCase {
    const char* name;
    std::string text; // empty: no file
    std::string error;
};

void PrintTo(const BadOverlayCase& c, std::ostream* os) {
    *os << c.name;
}

const BadOverlayCase kBadOverlays[] = {
    {"MissingFile", "", ": No such file or directory\n"},
    {"MalformedLine", std::string(kHeader) + "fax\t1380013\ta\tb\t\t\t\n",
     ": line 2: the kind is neither mobile nor landline\n"},
    {"NotGbk", std::string(kHeader) + "mobile\t1380013\t\xF0\x9F\x98\x80\tb\t\t\t\n",
     ": line 2: not UTF-8 text that GBK can hold\n"},
};

class QuenloFindBadOverlay : public testing::TestWithParam<BadOverlayCase> {};

TEST_P(QuenloFindBadOverlay, StopsTheRunWithTwo) {
    OverlayFolder folder;
    const std::string path = GetParam().text.empty()
                                 ? folder.dir.path().toStdString() + "/missing.tsv"
                                 : folder.Write("o.tsv", GetParam().text);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--overlay=" + path, "phone", "13800138000"},
          std::vector<std::string>{"--batch", "--overlay=" + path, "phone"},
          std::vector<std::string>{"--version", "--overlay=" + path}}) {
        const Outcome outcome = RunTool(args, "13800138000\n");
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, "quenlo-find: " + path + GetParam().error);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, QuenloFindBadOverlay, testing::ValuesIn(kBadOverlays),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quenlo
