#include "framework/KwToolMainFormToolBar.h"
#include "tests/framework/WindowTesting.h"

namespace {

// A tool window with labels of several hints in its toolbar and one without hint in its status
// bar (forms/THintWindow.txt); it records every status text.
class THintWindow : public TKwToolMainFormB {
    Q_OBJECT

public:
    using TKwToolMainFormB::TKwToolMainFormB;

    void SetStatusText(AnsiString Text) override {
        statusTexts.push_back(Text);
        TKwToolMainFormB::SetStatusText(Text);
    }

    std::vector<AnsiString> statusTexts;
};

// A main window whose caption differs from its name only in letter case.
class TCaptionWindow : public TKwMainForm {
    Q_OBJECT

public:
    using TKwMainForm::TKwMainForm;
};

TFileVerInfo Version(int major, int minor, int release, const char* description) {
    TFileVerInfo info("");
    info.Major = major;
    info.Minor = minor;
    info.Release = release;
    info.Build = 1404;
    info.FileDescription = description;
    return info;
}

TEST(VersionedTitle, AddsTheVersionUnlessTheMajorIsZero) {
    const struct {
        const char* title;
        TFileVerInfo info;
        const char* expected;
    } cases[] = {
        {"Quenlo", Version(1, 1, 7, "Other"), "Quenlo v1.1.7"},
        {"", Version(1, 1, 7, "Quenlo"), "Quenlo v1.1.7"},
        {"Quenlo", Version(0, 9, 3, "Quenlo"), "Quenlo"},
        {"", Version(0, 9, 3, "Quenlo"), "Quenlo"},
        {"", Version(0, 0, 0, ""), ""},
        {"", Version(2, 0, 65535, ""), " v2.0.65535"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VersionedTitle(c.title, c.info), c.expected) << '"' << c.title << '"';
}

class KwMainFormTest : public WindowTest {};

TEST_F(KwMainFormTest, TitleGetsTheProgramsVersionAndTheDesignCaptionShowsIt) {
    // This test program carries the program's version resource: 1.1.7.1404, "Quenlo".
    for (const char* title : {"Quenlo", ""}) {
        Application->SetTitle(title);
        const auto window = Make<THintWindow>();
        EXPECT_EQ(Application->Title(), "Quenlo v1.1.7") << '"' << title << '"';
        EXPECT_EQ(window->Widget()->windowTitle(), "Quenlo v1.1.7");
    }
}

TEST_F(KwMainFormTest, CaptionThatDiffersFromTheNameIsKept) {
    const auto window = Make<TCaptionWindow>();
    EXPECT_EQ(window->Name(), "CaptionWindow");
    EXPECT_EQ(window->Widget()->windowTitle(), "captionwindow");
}

TEST_F(KwMainFormTest, LongHintUnderThePointerBecomesTheStatusTextOnChange) {
    const auto window = Make<THintWindow>();
    window->Show();
    PointAtNothing();
    EXPECT_TRUE(window->statusTexts.empty()) << "no status text before a hint";

    const auto at = [&](const char* name) { PointAtMiddleOf(*ControlOf(*window, name)); };
    at("lblFind");                               // "查找指定信息"
    at("lblMinimize");                           // "最小化|将窗口最小化成图标"
    at("lblShrink");                             // same long part: no call
    at("lblCaption");                            // "|标题栏"
    at("lblPlain");                              // no hint: the status bar panel's
    PointAt(window->ClientToScreen({256, 180})); // the window itself has no hint
    at("lblFind");
    at("lblBarOnly"); // "|": no hint
    at("lblMinimize");
    PointAtNothing(); // over no window of the program
    EXPECT_EQ(
        window->statusTexts,
        (std::vector<AnsiString>{Gbk("查找指定信息"), Gbk("将窗口最小化成图标"), Gbk("标题栏"),
                                 Gbk("☆ Orvane制作 ☆"), Gbk("就绪."), Gbk("查找指定信息"),
                                 Gbk("就绪."), Gbk("将窗口最小化成图标"), Gbk("就绪.")}));
}

} // namespace

#include "KwMainFormTest.moc"
