#include "framework/KwToolMainFormBaseB.h"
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

TEST_F(KwToolMainFormTest, OpensCentredOnTheWorkArea) {
    // The work area of the recorder is 1024 x 738 at (0, 0); the window 512 x 360.
    EXPECT_EQ(window->Widget()->geometry(), QRect(256, 189, 512, 360));
    recorder.workArea = Bounds(-1280, 24, 1280, 1000);
    const auto other = Make<TKwToolMainFormA>();
    EXPECT_EQ(other->Widget()->geometry().topLeft(), QPoint(-1280 + 384, 24 + 320));
}

TEST_F(KwToolMainFormTest, PanelsSitAtTheTopAndBottom) {
    EXPECT_EQ(RectIn(*window->pnlToolBar, *window), QRect(0, 0, 512, 30));
    EXPECT_EQ(RectIn(*window->pnlStatusBar, *window), QRect(0, 337, 512, 23));
    EXPECT_LT(window->pnlToolBar->TabOrder(), window->pnlStatusBar->TabOrder());
    // The panels stay at the edges when the window grows.
    window->SetClientHeight(500);
    EXPECT_EQ(RectIn(*window->pnlStatusBar, *window), QRect(0, 477, 512, 23));
}

TEST_F(KwToolMainFormTest, PanelBevelsAreDrawnAtTheirEdges) {
    const QImage image = Grab(*window);
    const auto luminance = [&](int x, int y) { return qGray(image.pixel(x, y)); };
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
    const QRect band(1, 338, 510, 21); // inside the bevel
    const QRect text = PixelBounds(Grab(*window), band, IsDark);
    ASSERT_FALSE(text.isNull());
    EXPECT_GE(text.left(), 4); // inside the bevel (1) and the border (3)
    EXPECT_LE(text.left(), 6);
    EXPECT_LE(text.right(), 4 + 9 * 12);
    EXPECT_NEAR(text.center().y(), 337 + 11.5, 2.0); // centred vertically

    window->SetStatusText(Gbk(std::string(120, 'W').c_str()));
    const QRect longText = PixelBounds(Grab(*window), band, IsDark);
    EXPECT_LE(longText.left(), 6) << "shown from its start";
    EXPECT_GE(longText.right(), 500);
    EXPECT_LE(longText.right(), 507) << "cut at the inner edge";
}

} // namespace
