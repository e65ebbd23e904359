#include "platform/Vcl.h"
#include "tests/doubles/WindowSystemRecorder.h"
#include "tests/platform/TestApplication.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>

namespace {

const AnsiString songTi = "\xCB\xCE\xCC\xE5"; // "宋体"

TEST(Font, FrameworkFontHasCjkTwelveAndDigitsSixPixelsWide) {
    TFont font;
    font.SetName(songTi);
    font.SetHeight(-12);
    const QFontMetrics metrics(font.ToQFont());
    EXPECT_EQ(metrics.horizontalAdvance(QString::fromUtf8("本程序由")), 48);
    EXPECT_EQ(metrics.horizontalAdvance(QString::fromUtf8("\u3000")), 12);
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("2004")), 24);
}

// Qt is asked for the stand-in by its own name, never for a family it has to search for.
struct FontName {
    const char* Case;
    AnsiString Name;
    const char* Family;
};

void PrintTo(const FontName& name, std::ostream* out) {
    *out << name.Case;
}

class FontFamily : public ::testing::TestWithParam<FontName> {};

TEST_P(FontFamily, IsAskedForByTheNameOfAnInstalledFont) {
    TFont font;
    font.SetName(GetParam().Name);
    const QFont asked = font.ToQFont();
    EXPECT_EQ(asked.family(), GetParam().Family);
    EXPECT_EQ(QFontInfo(asked).family(), GetParam().Family);
}

INSTANTIATE_TEST_SUITE_P(Names, FontFamily,
                         ::testing::Values(FontName{"SongTi", songTi, "WenQuanYi Zen Hei Mono"},
                                           FontName{"SimSun", "SimSun", "WenQuanYi Zen Hei Mono"},
                                           FontName{"OtherInstalledFont", "DejaVu Sans",
                                                    "DejaVu Sans"}),
                         [](const auto& info) { return std::string(info.param.Case); });

TEST(Label, AutoSizeFollowsTheCaptionAndTheCharacterHeight) {
    TOwnedPtr<TLabel> label(new TLabel(nullptr));
    label->Font()->SetName(songTi);
    label->SetCaption("Orvane");
    EXPECT_EQ(label->Width(), 36);
    EXPECT_EQ(label->Height(), 12);
    label->SetCaption("a&&b"); // shows "a&b"
    EXPECT_EQ(label->Width(), 18);
}

class RadioGroups : public ::testing::Test {
protected:
    void SetUp() override {
        form = new TForm(nullptr);
        form->SetBorderStyle(bsNone);
        form->SetBounds(0, 0, 300, 100);
        for (int group = 0; group < 2; ++group) {
            auto* panel = new TPanel(form);
            panel->SetParent(form);
            panel->SetBounds(0, group * 50, 300, 50);
            for (int i = 0; i < 3; ++i) {
                auto* radio = new TRadioButton(form);
                radio->SetParent(panel);
                radio->SetBounds(i * 100, 10, 90, 20);
                radio->OnClick = [this, radio](TObject*) { clicks.push_back(radio); };
                radios[group][i] = radio;
            }
        }
        form->Show();
    }
    void TearDown() override { form->Free(); }

    TForm* form;
    TRadioButton* radios[2][3];
    std::vector<TRadioButton*> clicks;
};

TEST_F(RadioGroups, CheckingOneClearsTheOthersOfItsParentOnly) {
    radios[0][0]->SetChecked(true);
    radios[1][2]->SetChecked(true);
    radios[0][1]->SetChecked(true);
    EXPECT_FALSE(radios[0][0]->Checked());
    EXPECT_TRUE(radios[0][1]->Checked());
    EXPECT_TRUE(radios[1][2]->Checked());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(radios[0][i]->TabStop(), i == 1) << i;
    EXPECT_EQ(radios[0][1]->Widget()->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(radios[0][0]->Widget()->focusPolicy(), Qt::ClickFocus);
}

TEST_F(RadioGroups, ClickChecksOnceAndAClickOnTheCheckedOneChangesNothing) {
    QTest::mouseClick(radios[0][2]->Widget(), Qt::LeftButton, {}, QPoint(8, 10));
    QTest::mouseClick(radios[0][2]->Widget(), Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_TRUE(radios[0][2]->Checked());
    EXPECT_EQ(clicks, std::vector<TRadioButton*>{radios[0][2]});
}

// The first group in tab order 0, 2, 1 (as the query window's IDCard comes before PostCode).
struct GroupKeyCase {
    const char* name;
    int checkedBefore;
    int focused;
    int disabled; // -1 for none
    Qt::Key key;
    int checked; // the button checked and focused afterwards; clicked unless it was before
};

void PrintTo(const GroupKeyCase& c, std::ostream* out) {
    *out << c.name;
}

class RadioGroupKeys : public RadioGroups, public ::testing::WithParamInterface<GroupKeyCase> {};

TEST_P(RadioGroupKeys, ArrowsMoveThroughTheGroupInTabOrderAndCheck) {
    const GroupKeyCase& c = GetParam();
    TRadioButton* const* group = radios[0];
    group[2]->SetTabOrder(1);
    group[c.checkedBefore]->SetChecked(true);
    if (c.disabled >= 0)
        group[c.disabled]->SetEnabled(false);
    form->Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    group[c.focused]->SetFocus();
    clicks.clear();

    QTest::keyClick(QApplication::focusWidget(), c.key);

    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(group[i]->Checked(), i == c.checked) << i;
        EXPECT_EQ(group[i]->TabStop(), i == c.checked) << i;
    }
    EXPECT_TRUE(group[c.checked]->Focused());
    EXPECT_EQ(clicks, c.checked == c.checkedBefore ? std::vector<TRadioButton*>{}
                                                   : std::vector<TRadioButton*>{group[c.checked]});
    EXPECT_FALSE(radios[1][0]->Checked() || radios[1][1]->Checked() || radios[1][2]->Checked());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RadioGroupKeys,
    ::testing::Values(GroupKeyCase{"RightGoesToTheNextInTabOrder", 0, 0, -1, Qt::Key_Right, 2},
                      GroupKeyCase{"DownGoesForwardToo", 2, 2, -1, Qt::Key_Down, 1},
                      GroupKeyCase{"ForwardFromTheLastWrapsToTheFirst", 1, 1, -1, Qt::Key_Right, 0},
                      GroupKeyCase{"LeftFromTheFirstWrapsToTheLast", 0, 0, -1, Qt::Key_Left, 1},
                      GroupKeyCase{"UpGoesBack", 1, 1, -1, Qt::Key_Up, 2},
                      GroupKeyCase{"ADisabledButtonIsPassedOver", 0, 0, 2, Qt::Key_Right, 1},
                      GroupKeyCase{"ReachingTheCheckedButtonClicksNothing", 1, 2, -1, Qt::Key_Right,
                                   1},
                      GroupKeyCase{"SpaceChecksTheFocusedButton", 0, 2, -1, Qt::Key_Space, 2}),
    [](const auto& info) { return std::string(info.param.name); });

class EditBox : public ::testing::Test {
protected:
    void SetUp() override {
        form = new TForm(nullptr);
        form->SetBorderStyle(bsNone);
        edit = new TEdit(form);
        edit->SetParent(form);
        edit->OnKeyPress = [this](TObject*, char& key) {
            keys.push_back(key);
            if (key == 'x')
                key = 0;
        };
        form->Show();
    }
    void TearDown() override { form->Free(); }

    TForm* form;
    TEdit* edit;
    std::string keys;
};

TEST_F(EditBox, KeyPressGetsTypedCharactersAndMaySwallowThem) {
    QTest::keyClicks(edit->Widget(), "1x2");
    QTest::keyClick(edit->Widget(), Qt::Key_Return);
    EXPECT_EQ(keys, std::string("1x2\r"));
    EXPECT_EQ(edit->Text(), "12");
}

TEST_F(EditBox, GbkTextAndCharactersWithoutAGbkFormBecomeQuestionMarks) {
    edit->SetText("\xB1\xB1\xBE\xA9"); // "北京"
    EXPECT_EQ(static_cast<QLineEdit*>(edit->Widget())->text(), QString::fromUtf8("北京"));
    AnsiString gbk;
    EXPECT_TRUE(edit->GbkText(gbk));
    EXPECT_EQ(gbk, "\xB1\xB1\xBE\xA9");
    static_cast<QLineEdit*>(edit->Widget())->setText(QString::fromUtf8("13\U0001F600\u0E01"));
    EXPECT_EQ(edit->Text(), "13??");
    EXPECT_FALSE(edit->GbkText(gbk));
}

// Pasting into "XY" with the cursor at `cursor`.
struct PasteCase {
    const char* name;
    int cursor;
    const char* pasted;
    const char* text;
    int cursorAfter;
};

void PrintTo(const PasteCase& c, std::ostream* out) {
    *out << c.name;
}

class EditBoxPaste : public EditBox, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(EditBoxPaste, KeepsOnlyTheFirstLineOfThePastedText) {
    const PasteCase& c = GetParam();
    auto* line = static_cast<QLineEdit*>(edit->Widget());
    line->setText("XY");
    line->setCursorPosition(c.cursor);
    QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
    QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(line->text(), QString::fromUtf8(c.text));
    EXPECT_EQ(line->cursorPosition(), c.cursorAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditBoxPaste,
    ::testing::Values(PasteCase{"OneLineGoesInWhole", 1, "10", "X10Y", 3},
                      PasteCase{"LineFeedEndsIt", 2, "10\n", "XY10", 4},
                      PasteCase{"CrLfEndsIt", 2, "10\r\n20\r\n", "XY10", 4},
                      PasteCase{"LoneCrEndsIt", 0, "10\r20", "10XY", 2},
                      PasteCase{"TheTextAfterTheCursorStays", 1, "10\nab\ncd", "X10Y", 3},
                      PasteCase{"ABreakFirstPastesNothing", 1, "\n10", "XY", 1},
                      PasteCase{"ChineseFirstLine", 2, "北京\n上海", "XY北京", 4}),
    [](const auto& info) { return std::string(info.param.name); });

struct ShellCase {
    friend void PrintTo(const ShellCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    const char* url;
    bool handedOn;
};

class ShellOpenSchemes : public ::testing::TestWithParam<ShellCase> {};

TEST_P(ShellOpenSchemes, OnlyWebAndMailLinksAreHandedOn) {
    TWindowSystemRecorder recorder;
    TWindowSystemOverride installed(recorder);
    EXPECT_EQ(ShellOpen(GetParam().url), GetParam().handedOn);
    EXPECT_EQ(recorder.commands.size(), GetParam().handedOn ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShellOpenSchemes,
    ::testing::Values(ShellCase{"Http", "http://example.org/", true},
                      ShellCase{"HttpsUpperCase", "HTTPS://example.org/", true},
                      ShellCase{"Mailto", "mailto:a@example.org?subject=%E5%85%B3", true},
                      ShellCase{"File", "file:///etc/passwd", false},
                      ShellCase{"Javascript", "javascript:alert(1)", false},
                      ShellCase{"CommandLine", "cmd.exe /c del", false},
                      ShellCase{"Empty", "", false}),
    [](const auto& info) { return info.param.name; });

} // namespace

namespace {

TEST(ParentProperties, ColourAndFontFollowTheParentUntilSetOnTheControl) {
    TOwnedPtr<TForm> form(new TForm(nullptr));
    auto* panel = new TPanel(form.get());
    panel->SetParent(form.get());
    panel->SetParentColor(true);
    auto* label = new TLabel(form.get());
    label->SetParent(panel);

    form->SetColor(0x00EAEAEA);
    form->Font()->SetHeight(-15);
    EXPECT_EQ(panel->Color(), 0x00EAEAEA);
    EXPECT_EQ(label->Color(), 0x00EAEAEA);
    EXPECT_EQ(label->Font()->Height(), -15);

    label->Font()->SetColor(clBlue);
    EXPECT_FALSE(label->ParentFont());
    form->Font()->SetHeight(-12);
    EXPECT_EQ(label->Font()->Height(), -15);
    EXPECT_EQ(panel->Font()->Height(), -12);
    label->SetParentFont(true);
    EXPECT_EQ(label->Font()->Height(), -12);
    EXPECT_EQ(label->Font()->Color(), clWindowText);
}

TEST(Mouse, ReleaseInsideClicksAndADoubleClickIsNoSecondClick) {
    TOwnedPtr<TForm> form(new TForm(nullptr));
    auto* label = new TLabel(form.get());
    label->SetParent(form.get());
    label->SetAutoSize(false);
    label->SetBounds(0, 0, 50, 20);
    std::vector<std::string> events;
    label->OnClick = [&](TObject*) { events.push_back("click"); };
    label->OnDblClick = [&](TObject*) { events.push_back("double"); };
    label->OnMouseDown = [&](TObject*, TMouseButton button, TShiftState shift, int x, int y) {
        events.push_back(std::string(button == mbLeft ? "left" : "other") +
                         (shift.testFlag(ssDouble) ? " double" : "") + " down at " +
                         std::to_string(x) + "," + std::to_string(y));
    };
    form->Show();
    // As the window system sends a double click: press, release, double click, release.
    QTest::mouseClick(label->Widget(), Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mouseDClick(label->Widget(), Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mouseRelease(label->Widget(), Qt::LeftButton, {}, QPoint(5, 6));
    EXPECT_EQ(events, (std::vector<std::string>{"left down at 5,6", "click", "double",
                                                "left double down at 5,6"}));
}

} // namespace

namespace {

TEST(TabOrder, FollowsTabOrderDepthFirstAndSkipsUncheckedRadioButtons) {
    TOwnedPtr<TForm> form(new TForm(nullptr));
    auto* toolBar = new TPanel(form.get());
    toolBar->SetParent(form.get());
    auto* list = new TListBox(form.get());
    list->SetParent(form.get());
    auto* edit = new TEdit(form.get());
    edit->SetParent(toolBar);
    auto* postCode = new TRadioButton(form.get());
    postCode->SetParent(toolBar);
    auto* idCard = new TRadioButton(form.get());
    idCard->SetParent(toolBar);
    idCard->SetTabOrder(1);
    list->SetTabOrder(0);
    EXPECT_EQ(list->TabOrder(), 0);
    EXPECT_EQ(toolBar->TabOrder(), 1);
    EXPECT_EQ(idCard->TabOrder(), 1);
    EXPECT_EQ(postCode->TabOrder(), 2);

    idCard->SetChecked(true);
    form->Show();
    QApplication::setActiveWindow(form->Widget());
    EXPECT_EQ(QApplication::focusWidget(), list->Widget()) << "the first tab stop starts focused";
    std::vector<QWidget*> visited;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(visited, (std::vector<QWidget*>{edit->Widget(), idCard->Widget(), list->Widget()}));
}

TEST(Label, AutoSizedLabelKeepsItsTextHeightWhenAnchorsStretchIt) {
    TOwnedPtr<TPanel> frame(new TPanel(nullptr));
    frame->SetBounds(0, 0, 228, 12);
    frame->SetBevelOuter(bvNone);
    auto* link = new TLabel(frame.get());
    link->SetParent(frame.get());
    link->Font()->SetName(songTi);
    link->SetCaption("Orvane");
    link->SetAnchors(akLeft | akTop | akBottom);
    frame->SetHeight(15);
    EXPECT_EQ(link->Height(), 12);
}

} // namespace

namespace {

// Values a corrupted description could carry: the controls keep sane geometry and still paint.
TEST(BadValues, ExtremePropertyValuesNeitherOverflowNorHang) {
    TOwnedPtr<TForm> form(new TForm(nullptr));
    form->SetBorderStyle(bsNone);
    form->SetBounds(0, 0, 200, 100);
    auto* panel = new TPanel(form.get());
    panel->SetParent(form.get());
    auto* list = new TListBox(form.get());
    list->SetParent(panel);
    list->Items()->Add("line");
    auto* button = new TSpeedButton(form.get());
    button->SetParent(panel);
    button->SetCaption("x");
    auto* label = new TLabel(form.get());
    label->SetParent(panel);
    label->SetCaption("x");
    const int big = std::numeric_limits<int>::max();
    const int small = std::numeric_limits<int>::min();
    for (TControl* control : std::initializer_list<TControl*>{panel, list, button, label}) {
        control->SetBounds(big, small, big, big);
        control->SetLeft(small);
        control->Font()->setProperty("Height", small);
        control->Font()->setProperty("Size", big);
    }
    panel->setProperty("BorderWidth", big);
    panel->setProperty("BevelWidth", big);
    panel->setProperty("BevelInner", QVariant::fromValue(bvSpace));
    list->setProperty("ItemHeight", big);
    list->setProperty("Style", QVariant::fromValue(lbOwnerDrawFixed));
    list->SetAlign(alClient);
    button->setProperty("Spacing", big);
    button->setProperty("Margin", big);
    form->Show();
    EXPECT_LE(panel->Width(), QWIDGETSIZE_MAX);
    EXPECT_GE(panel->Left(), -QWIDGETSIZE_MAX);
    EXPECT_EQ(list->ItemHeight(), 255);
    for (TControl* control : std::initializer_list<TControl*>{panel, list, button, label})
        control->SetBounds(0, 0, 50, 40);
    EXPECT_FALSE(form->Widget()->grab().isNull());
}

} // namespace
