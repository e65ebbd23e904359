#include "QueryWindow.h"
#include "ResourceCopy.h"

#include "framework/KwToolMainFormStatusBar.h"
#include "platform/Vcl.h"
#include "platform/core/Gbk.h"

#include <QIcon>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>

namespace {

QString Decoded(const AnsiString& gbk) {
    return quenlo::GbkToUnicode(gbk);
}

TEST(QueryWindow, OpensWithTheVersionInItsCaptionAndTheUsageText) {
    QueryWindow window;
    EXPECT_EQ(Decoded(window.Form().Caption()), "Quenlo v1.1.7");
    EXPECT_EQ(window.Form().Widget()->windowTitle(), "Quenlo v1.1.7");
    // Designed 512 x 360; the skinned frame adds its borders and caption bar.
    EXPECT_EQ(window.Form().ClientWidth(), 524);
    EXPECT_EQ(window.Form().ClientHeight(), 396);
    EXPECT_TRUE(window.Form().rbMobile->Checked());
    EXPECT_EQ(window.Lines(), UsageText());
    // The program's icon, from its resources.
    EXPECT_EQ(window.Form().Icon()->ResourceName(), "Quenlo");
    EXPECT_EQ(window.Form().Widget()->windowIcon().availableSizes(),
              QList<QSize>{QImage(":/quenlo/Icon/Quenlo").size()});
}

TEST(QueryWindow, EnterInTheEditBoxListsTheIdCardRegion) {
    QueryWindow window;
    EXPECT_EQ(window.Query(*window.Form().rbIDCard, "110101"),
              QStringList({"", " 匹配内容如下：", "", " 110101 北京市 东城区"}));
}

TEST(QueryWindow, EnterWithAnEmptyBoxInMobileModeRunsFind) {
    QueryWindow window;
    window.Click(*window.Form().txtNum);
    window.PressEnter();
    EXPECT_EQ(window.Lines(), QStringList({"", " 不正确的手机号前七位"}));
    EXPECT_EQ(window.Form().txtNum->Text(), "");
}

TEST(QueryWindow, ClickingFindRunsTheQueryOnTheTypedText) {
    QueryWindow window;
    window.Click(*window.Form().rbCity);
    window.TypeIntoEditBox("北京");
    window.Click(*window.Form().btnFind);
    EXPECT_EQ(window.Lines(), QStringList({"", " 查找“北京”，匹配内容如下：", "", " 010 北京市"}));
}

TEST(QueryWindow, EnterElsewhereDoesNotRunFind) {
    QueryWindow window;
    window.TypeIntoEditBox("110101");
    for (TControl* other : {static_cast<TControl*>(window.Form().lstResult),
                            static_cast<TControl*>(window.Form().rbIDCard)}) {
        window.Click(*other);
        window.PressEnter();
        EXPECT_EQ(window.Lines(), UsageText()) << other->Name();
    }
}

TEST(QueryWindow, TheFirstFindRemovesTheUsageTextForGood) {
    QueryWindow window;
    EXPECT_EQ(window.Query(*window.Form().rbCity, "10"),
              QStringList({"", " 匹配内容如下：", "", " 010 北京市"}));
    const QStringList whole = window.Query(*window.Form().rbCountry, "");
    EXPECT_GT(whole.size(), 3);
    EXPECT_EQ(whole.value(1), " 全部内容如下：");
    EXPECT_EQ(window.Query(*window.Form().rbMobile, "1390000"),
              QStringList({"", " 匹配内容如下：", "", " 0991 新疆维吾尔族自治区 乌鲁木齐市"}));
    EXPECT_FALSE(window.Lines().contains(" 使用说明："));
}

TEST(QueryWindow, AFindStartsTheListAtTheTopWithNoLineSelected) {
    QueryWindow window;
    const QStringList whole = window.Query(*window.Form().rbCity, "");
    TListBox& list = *window.Form().lstResult;
    list.SetTopIndex(100);
    window.Click(list);
    ASSERT_GE(list.ItemIndex(), 100);
    EXPECT_EQ(window.Query(*window.Form().rbCity, ""), whole);
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_EQ(list.TopIndex(), 0);
}

// Characters without a GBK form cannot occur in any table: the query is not run and the list
// says why, rather than searching for a look-alike such as "北京?".
TEST(QueryWindow, TextThatGbkCannotHoldGetsAMessageLineInsteadOfAQuery) {
    QueryWindow window;
    EXPECT_EQ(window.Query(*window.Form().rbCity, "北京😀"),
              QStringList({"", " 输入内容含有无法查询的字符"}));
    EXPECT_EQ(window.Query(*window.Form().rbCity, "北京"),
              QStringList({"", " 查找“北京”，匹配内容如下：", "", " 010 北京市"}));
}

TEST(QueryWindow, WideningStretchesTheEditBoxAndKeepsTheButtonsAtTheRight) {
    QueryWindow window;
    TfrmMain& form = window.Form();
    const int grow = 100;
    form.Widget()->resize(524 + grow, 396 + 40); // with the skinned frame
    QTest::qWait(1);
    EXPECT_EQ(form.ClientWidth(), 524 + grow);
    EXPECT_EQ(form.txtNum->Left(), 40);
    EXPECT_EQ(form.txtNum->Width(), 81 + grow);
    const std::pair<TControl*, int> right[] = {{form.rbMobile, 128},  {form.rbCity, 210},
                                               {form.rbCountry, 278}, {form.rbPostCode, 345},
                                               {form.rbIDCard, 392},  {form.btnFind, 451}};
    for (const auto& [control, left] : right)
        EXPECT_EQ(control->Left(), left + grow) << control->Name();
    EXPECT_EQ(form.lstResult->BoundsRect(), Bounds(0, 30, 512 + grow, 360 + 40 - 30 - 23));
}

TEST(QueryWindow, PointingAtARadioButtonShowsItsHintInTheStatusBar) {
    QueryWindow window;
    window.PointAt(*window.Form().rbPostCode);
    EXPECT_EQ(Decoded(window.Form().pnlStatusBar->Caption()), "按邮编查地区");
    window.PointAt(*window.Form().rbMobile);
    EXPECT_EQ(Decoded(window.Form().pnlStatusBar->Caption()), "查手机前七位号码段所属地区");
}

// A table resource that is missing or short: the standard error report, the window shown all
// the same, and the tables loaded before the failing one usable.
struct SpoiltTable {
    friend void PrintTo(const SpoiltTable& c, std::ostream* os) { *os << c.Case; }
    const char* Case;
    void (*Spoil)(ResourceCopy&);
    const char* Report;
    struct Expectation {
        TRadioButton* TfrmMain::*Mode;
        const char* Text;
        QStringList Lines;
    };
    std::vector<Expectation> Queries;
};

const QStringList CityFound{"", " 匹配内容如下：", "", " 010 北京市"};
const QStringList CountryFound{"", " 匹配内容如下：", "", " 0086 中华人民共和国"};
const QStringList MobileFound{"", " 匹配内容如下：", "", " 0991 新疆维吾尔族自治区 乌鲁木齐市"};
const QStringList PostCodeFound{"", " 匹配内容如下：", "", " 324000 浙江 衢州",
                                " 324000 浙江 衢县"};
const QStringList MobileWithoutEntries{"", " 未到到指定的手机号前七位"};
QStringList EmptyTable(const char* label) {
    return {"", QString(" 未到到指定的%1，全部内容如下：").arg(label), ""};
}

class QueryWindowWithSpoiltTable : public ::testing::TestWithParam<SpoiltTable> {};

TEST_P(QueryWindowWithSpoiltTable, ReportsTheErrorAndKeepsWhatLoaded) {
    const SpoiltTable& spoilt = GetParam();
    const QStringList usage = UsageText(); // counted from the tables while they are whole
    ResourceCopy resources;
    spoilt.Spoil(resources);
    QueryWindow window;

    ASSERT_EQ(window.System().commands.size(), 1u);
    const auto& report = window.System().commands[0];
    EXPECT_EQ(report.What, TWindowSystemRecorder::Command::ErrorBox);
    EXPECT_EQ(report.Caption, "Quenlo v1.1.7");
    EXPECT_EQ(report.Text, spoilt.Report);
    EXPECT_TRUE(window.Form().Widget()->isVisible());
    EXPECT_EQ(window.Lines(), usage);

    for (const auto& query : spoilt.Queries)
        EXPECT_EQ(window.Query(*(window.Form().*query.Mode), query.Text), query.Lines)
            << query.Text;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, QueryWindowWithSpoiltTable,
    ::testing::Values(SpoiltTable{"CountryMissing",
                                  [](ResourceCopy& r) { r.Remove("Info", "Country"); },
                                  "Resource Country not found.",
                                  {{&TfrmMain::rbCountry, "86", EmptyTable("国家代号")},
                                   {&TfrmMain::rbCity, "10", EmptyTable("城市区号")},
                                   {&TfrmMain::rbMobile, "1390000", MobileWithoutEntries}}},
                      SpoiltTable{"CityMissing",
                                  [](ResourceCopy& r) { r.Remove("Info", "City"); },
                                  "Resource City not found.",
                                  {{&TfrmMain::rbCountry, "86", CountryFound},
                                   {&TfrmMain::rbCity, "10", EmptyTable("城市区号")},
                                   {&TfrmMain::rbMobile, "1390000", MobileWithoutEntries},
                                   {&TfrmMain::rbIDCard, "110101", EmptyTable("身份证前六位")}}},
                      SpoiltTable{"MobileShort",
                                  [](ResourceCopy& r) { r.Truncate("Info", "Mobile", 199998); },
                                  "Stream read error.",
                                  {{&TfrmMain::rbCountry, "86", CountryFound},
                                   {&TfrmMain::rbCity, "10", CityFound},
                                   {&TfrmMain::rbMobile, "1300000", MobileWithoutEntries},
                                   {&TfrmMain::rbPostCode, "324000", EmptyTable("邮政编码")}}},
                      SpoiltTable{"IDCardMissing",
                                  [](ResourceCopy& r) { r.Remove("Info", "IDCard"); },
                                  "Resource IDCard not found.",
                                  {{&TfrmMain::rbMobile, "1390000", MobileFound},
                                   {&TfrmMain::rbPostCode, "324000", PostCodeFound},
                                   {&TfrmMain::rbIDCard, "110101", EmptyTable("身份证前六位")}}}),
    [](const auto& info) { return std::string(info.param.Case); });

} // namespace
