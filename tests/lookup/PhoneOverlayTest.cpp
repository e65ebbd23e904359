#include "lookup/PhoneOverlay.h"
#include "lookup/PhoneLookup.h"
#include "lookup/PhoneTables.h"
#include "platform/core/Gbk.h"
#include "platform/core/Resources.h"
#include "tests/TestText.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quenlo {
namespace {

using test::G;
using test::U;

constexpr const char* kHeader = "kind\tkey\tprovince\tcity\tarea_code\tcarrier\tnote\n";

bool ToGbk(std::string_view utf8, std::string& gbk) {
    return UnicodeToGbk(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())), gbk);
}

std::variant<PhoneOverlay, OverlayError> ReadOverlay(const std::string& text) {
    std::istringstream in(text);
    return PhoneOverlay::Read(in, ToGbk);
}

PhoneTables TablesWith(const std::string& overlayText) {
    auto read = ReadOverlay(overlayText);
    return PhoneTables([](std::string_view name) { return OpenInfoResource(name); },
                       std::move(std::get<PhoneOverlay>(read)));
}

const std::string kOverlay = std::string(kHeader) +
                             "# our own numbers\n"
                             "mobile\t1380013\t广东省\t深圳市\t0755\t移动\t总部\n"
                             "mobile\t1990000\t广东省\t广州市\t020\t电信\t\n"
                             "\n"
                             "landline\t0851\t贵州省\t贵阳市\t\t\t\n";

TEST(PhoneOverlay, AddsAndOverridesEntriesAndSaysSo) {
    const PhoneTables tables = TablesWith(kOverlay);
    const PhoneAnswer overridden = LookUpPhone("13800138000", tables);
    ASSERT_EQ(overridden.Status, PhoneStatus::Found);
    ASSERT_EQ(overridden.Records().size(), 1u);
    EXPECT_EQ(U(overridden.Records()[0].City), "深圳市");
    EXPECT_EQ(U(overridden.Records()[0].Note), "总部");
    EXPECT_EQ(U(overridden.Message.Text()), "来自覆盖文件第3行");
    EXPECT_EQ(LookUpPhone("19900001234", tables).Status, PhoneStatus::Found);
    const PhoneAnswer landline = LookUpPhone("0851-28888888", tables);
    ASSERT_EQ(landline.Records().size(), 1u);
    EXPECT_EQ(U(landline.Records()[0].City), "贵阳市");
    EXPECT_EQ(landline.Records()[0].AreaCode, "0851");
    EXPECT_EQ(U(landline.Message.Text()), "来自覆盖文件第6行");
    EXPECT_TRUE(LookUpPhone("13900000000", tables).Message.Empty());
    EXPECT_EQ(tables.DataVersions().back(), "overlay: 3 entries, 2 overriding the shipped data");
}

struct BadLineCase {
    const char* name;
    std::string text;
    std::size_t line;
    OverlayProblem problem;
};

void PrintTo(const BadLineCase& c, std::ostream* os) {
    *os << c.name;
}

const BadLineCase kBadLines[] = {
    {"Empty", "", 1, OverlayProblem::BadHeader},
    {"NoHeader", "mobile\t1380013\ta\tb\t\t\t\n", 1, OverlayProblem::BadHeader},
    {"SixFields", std::string(kHeader) + "# c\nmobile\t1380013\ta\tb\t\t\n", 3,
     OverlayProblem::FieldCount},
    {"EightFields", std::string(kHeader) + "mobile\t1380013\ta\tb\t\t\t\t\n", 2,
     OverlayProblem::FieldCount},
    {"UnknownKind", std::string(kHeader) + "fax\t1380013\ta\tb\t\t\t\n", 2,
     OverlayProblem::UnknownKind},
    {"ShortSegment", std::string(kHeader) + "mobile\t138001\ta\tb\t\t\t\n", 2,
     OverlayProblem::BadSegment},
    {"AreaCodeWithoutZero", std::string(kHeader) + "landline\t851\ta\tb\t\t\t\n", 2,
     OverlayProblem::BadAreaCode},
    {"BadAreaCodeField", std::string(kHeader) + "mobile\t1380013\ta\tb\t755\t\t\n", 2,
     OverlayProblem::BadAreaCode},
    {"AreaCodeOfTheWrongLength", std::string(kHeader) + "landline\t0200\ta\tb\t\t\t\n", 2,
     OverlayProblem::BadAreaCode},
    {"RepeatedSegment",
     std::string(kHeader) + "mobile\t1380013\ta\tb\t\t\t\nmobile\t1380013\tc\td\t\t\t\n", 3,
     OverlayProblem::RepeatedSegment},
    {"NotGbk", std::string(kHeader) + "mobile\t1380013\t\xF0\x9F\x98\x80\tb\t\t\t\n", 2,
     OverlayProblem::NotGbk},
};

class BadOverlayLine : public testing::TestWithParam<BadLineCase> {};

TEST_P(BadOverlayLine, IsNamedByItsNumber) {
    const auto read = ReadOverlay(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<OverlayError>(read));
    EXPECT_EQ(std::get<OverlayError>(read).Line, GetParam().line);
    EXPECT_EQ(std::get<OverlayError>(read).Problem, GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadOverlayLine, testing::ValuesIn(kBadLines),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quenlo
