#include "framework/KwToolMainFormToolBar.h"
#include "tests/framework/WindowTesting.h"

namespace {

class KwToolMainFormTest : public WindowTest {
protected:
    void SetUp() override {
        ASSERT_NE(window->pnlToolBar, nullptr);
        ASSERT_NE(window->pnlStatusBar, nullptr);
    }

    TOwnedPtr<TKwToolMainFormB> window = Make<TKwToolMainFormB>();
};

// The skinned frame holds the window's content in a panel at (6, 30); the window grows by 12 x 36.
const QPoint Content(6, 30);

// A tool window whose creation leaves the frame off.
class TUnskinnedToolWindow : public TKwToolMainFormB {
public:
    explicit TUnskinnedToolWindow(TComponent* AOwner) : TKwToolMainFormB(AOwner) {
        SkinPreset = true;
    }
};

TEST_F(KwToolMainFormTest, OpensCentredOnTheWorkArea) {
    // The work area of the recorder is 1024 x 738 at (0, 0); the framed window 524 x 396.
    EXPECT_EQ(window->Widget()->geometry(), QRect(250, 171, 524, 396));
    recorder.workArea = Bounds(-1280, 24, 1280, 1000);
    const auto other = Make<TKwToolMainFormA>();
    EXPECT_EQ(other->Widget()->geometry().topLeft(), QPoint(-1280 + 378, 24 + 302));
}

TEST_F(KwToolMainFormTest, PanelsSitAtTheTopAndBottom) {
    EXPECT_EQ(RectIn(*window->pnlToolBar, *window), QRect(0, 0, 512, 30).translated(Content));
    EXPECT_EQ(RectIn(*window->pnlStatusBar, *window), QRect(0, 337, 512, 23).translated(Content));
    // The panels stay at the edges when the window grows.
    window->SetClientHeight(536);
    EXPECT_EQ(RectIn(*window->pnlStatusBar, *window), QRect(0, 477, 512, 23).translated(Content));
}

// The frame moves the panels into its content panel in creation order, which then is their tab
// order; the described one shows on a window without the frame.
TEST_F(KwToolMainFormTest, DescribedTabOrderPutsTheToolBarFirst) {
    const auto plain = Make<TUnskinnedToolWindow>();
    ASSERT_FALSE(plain->SkinActive);
    EXPECT_LT(plain->pnlToolBar->TabOrder(), plain->pnlStatusBar->TabOrder());
}

TEST_F(KwToolMainFormTest, PanelBevelsAreDrawnAtTheirEdges) {
    const QImage image = Grab(*window);
    const auto luminance = [&](int x, int y) { return qGray(image.pixel(QPoint(x, y) + Content)); };
    const int face = luminance(256, 150);
    // Status bar: lowered outer bevel, dark above and light below.
    EXPECT_LT(luminance(256, 337), face);
    EXPECT_GT(luminance(256, 359), face);
    // Toolbar: lowered outer bevel around a raised inner one.
    EXPECT_LT(luminance(256, 0), face);
    EXPECT_GT(luminance(256, 1), face);
    EXPECT_LT(luminance(256, 28), face);
    EXPECT_GT(luminance(256, 29), face);
}

TEST_F(KwToolMainFormTest, StatusTextIsLeftJustifiedOnOneLineAndCutAtTheRight) {
    window->SetStatusText(Gbk("将窗口最小化成图标"));
    const QRect band = QRect(1, 338, 510, 21).translated(Content); // inside the bevel
    const QRect text = PixelBounds(Grab(*window), band, IsDark).translated(-Content);
    ASSERT_FALSE(text.isNull());
    EXPECT_GE(text.left(), 4); // inside the bevel (1) and the border (3)
    EXPECT_LE(text.left(), 6);
    EXPECT_LE(text.right(), 4 + 9 * 12);
    EXPECT_NEAR(text.center().y(), 337 + 11.5, 2.0); // centred vertically

    window->SetStatusText(Gbk(std::string(120, 'W').c_str()));
    const QRect longText = PixelBounds(Grab(*window), band, IsDark).translated(-Content);
    EXPECT_LE(longText.left(), 6) << "shown from its start";
    EXPECT_GE(longText.right(), 500);
    EXPECT_LE(longText.right(), 507) << "cut at the inner edge";
}

} // namespace
