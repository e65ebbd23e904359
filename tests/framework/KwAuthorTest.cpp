#include "framework/KwAuthor.h"
#include "framework/KwToolMainFormToolBar.h"
#include "tests/framework/WindowTesting.h"

namespace {

// A tool window with the author strip at the right end of its status bar, as the query window
// places it (forms/TAuthorWindow.txt).
class TAuthorWindow : public TKwToolMainFormB {
    Q_OBJECT
    Q_PROPERTY(TKwAuthorFrame* Author MEMBER Author)

public:
    using TKwToolMainFormB::TKwToolMainFormB;

    TKwAuthorFrame* Author = nullptr;
};

const char* const MailLink = "mailto:Orvane 林知远<lin.zhiyuan@orvane.example>";

class KwAuthorTest : public WindowTest {
protected:
    void SetUp() override {
        ASSERT_NE(window->Author, nullptr);
        window->Show();
    }

    TOwnedPtr<TAuthorWindow> window = Make<TAuthorWindow>();
    TKwAuthorFrame& Author() { return *window->Author; }
    TLabel& Site() { return *window->Author->lblOpenSite; }
    TLabel& Mail() { return *window->Author->lblSendMail; }
};

TEST_F(KwAuthorTest, MailHintEndsWithTheTitleAsSubject) {
    EXPECT_EQ(Mail().Hint(), Gbk(MailLink) + Gbk("?subject=关于[Quenlo v1.1.7]"));
    EXPECT_EQ(Site().Hint(), "https://www.orvane.example");
}

TEST_F(KwAuthorTest, StripReadsAsOneSentenceWithBlueLinksInTheBlank) {
    EXPECT_EQ(RectIn(Author(), *window->pnlStatusBar), QRect(280, 4, 228, 15));
    const QImage image = Grab(Author());
    const QRect siteRect = RectIn(Site(), Author());
    const QRect mailRect = RectIn(Mail(), Author());
    EXPECT_EQ(siteRect.left(), 56);
    EXPECT_EQ(mailRect.left(), 112);
    // "本程序由" covers x 0-47 and "编写于2004年" x 156-227; the blank between holds the links.
    const QRect text = PixelBounds(image, image.rect(), IsDark);
    EXPECT_GE(text.left(), 0);
    EXPECT_LE(text.right(), 227);
    EXPECT_EQ(CountPixels(image, QRect(48, 0, 108, 15), IsDark), 0);
    EXPECT_GT(CountPixels(image, QRect(0, 0, 48, 15), IsDark), 0);
    EXPECT_GT(CountPixels(image, QRect(156, 0, 72, 15), IsDark), 0);
    // Both links are drawn blue, inside their own bounds.
    const QRect blue = PixelBounds(image, image.rect(), IsBlue);
    EXPECT_GE(blue.left(), 56);
    EXPECT_LE(blue.right(), 155);
    EXPECT_GT(CountPixels(image, siteRect, IsBlue), 0);
    EXPECT_GT(CountPixels(image, mailRect, IsBlue), 0);
    EXPECT_EQ(CountPixels(image, image.rect(), IsRed), 0);
}

TEST_F(KwAuthorTest, LinkTurnsRedUnderThePointerAndShowsItsHint) {
    PointAtMiddleOf(Mail());
    QImage image = Grab(Author());
    EXPECT_GT(CountPixels(image, RectIn(Mail(), Author()), IsRed), 0);
    EXPECT_EQ(CountPixels(image, RectIn(Mail(), Author()), IsBlue), 0);
    EXPECT_GT(CountPixels(image, RectIn(Site(), Author()), IsBlue), 0);
    EXPECT_EQ(window->pnlStatusBar->Caption(), Mail().Hint());

    PointAt(Author().ClientToScreen({20, 7})); // on "本程序由": off the links, on the strip
    image = Grab(Author());
    EXPECT_EQ(CountPixels(image, image.rect(), IsRed), 0);
    EXPECT_GT(CountPixels(image, RectIn(Mail(), Author()), IsBlue), 0);
    EXPECT_EQ(window->pnlStatusBar->Caption(), Gbk("☆ Orvane制作 ☆"));
}

TEST_F(KwAuthorTest, NewFontOfTheFrameGoesToBothLinksInBlue) {
    PointAtMiddleOf(Site());
    ASSERT_EQ(Site().Font()->Color(), clRed);
    window->pnlStatusBar->Font()->SetHeight(-14); // the strip follows its parent's font
    for (TLabel* link : {&Site(), &Mail()}) {
        EXPECT_EQ(link->Font()->Height(), -14);
        EXPECT_EQ(link->Font()->Name(), Author().Font()->Name());
        EXPECT_EQ(link->Font()->Color(), clBlue);
    }
    EXPECT_EQ(Author().Font()->Height(), -14);
}

TEST_F(KwAuthorTest, ClickOpensTheLinkWithTheSubjectEncoded) {
    Site().Click();
    Mail().Click();
    ASSERT_EQ(recorder.commands.size(), 2u);
    EXPECT_EQ(recorder.commands[0].Text, "https://www.orvane.example");
    EXPECT_EQ(recorder.commands[1].Text,
              "mailto:Orvane%20%E6%9E%97%E7%9F%A5%E8%BF%9C%3Clin.zhiyuan@orvane.example%3E"
              "?subject=%E5%85%B3%E4%BA%8E%5BQuenlo%20v1.1.7%5D");
    EXPECT_EQ(Mail().Hint(), Gbk(MailLink) + Gbk("?subject=关于[Quenlo v1.1.7]"))
        << "the hint itself stays as it was";
}

TEST_F(KwAuthorTest, OnlyWebAndMailLinksAreOpened) {
    recorder.openUrlResult = false; // nothing takes the link: nothing changes
    Mail().Click();
    EXPECT_EQ(recorder.commands.size(), 1u);
    Site().SetHint("file:///etc/passwd");
    Site().Click();
    Mail().SetHint("sh -c reboot");
    Mail().Click();
    EXPECT_EQ(recorder.commands.size(), 1u);
}

} // namespace

#include "KwAuthorTest.moc"
