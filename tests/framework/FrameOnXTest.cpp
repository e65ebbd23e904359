// The frame against a real window system: Xvfb with openbox, whose _NET_WM_MOVERESIZE support
// runs the move and size loops. Skipped when no X server can be started.
#include "SkinnedFormFixture.h"
#include "XSession.h"

#include "framework/KwFormBase.h"
#include "platform/Application.h"
#include "platform/Label.h"
#include "platform/WindowSystem.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace {

void Pump(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Generous: the tests share a loaded machine with the rest of the suite.
bool WaitFor(const std::function<bool()>& done, int milliseconds = 15000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

std::string At(TPoint p) {
    return std::to_string(p.X) + " " + std::to_string(p.Y);
}

// The real window system, counting the move and size loops that the frame starts.
class TLoopCounter : public TWindowSystem {
public:
    explicit TLoopCounter(TWindowSystem& real) : real_(real) {}

    void StartSystemMove(TForm* form) override {
        ++Loops;
        real_.StartSystemMove(form);
    }
    void StartSystemResize(TForm* form, int edge) override {
        ++Loops;
        real_.StartSystemResize(form, edge);
    }
    void ReleaseCapture() override { real_.ReleaseCapture(); }
    TPoint CursorPos() const override { return real_.CursorPos(); }
    TRect WindowRect(TForm* form) const override { return real_.WindowRect(form); }
    TRect WorkArea() const override { return real_.WorkArea(); }
    int ColorDepth() const override { return real_.ColorDepth(); }
    void ShowErrorBox(const QString& caption, const QString& text) override {
        real_.ShowErrorBox(caption, text);
    }
    bool OpenUrl(const QString& url) override { return real_.OpenUrl(url); }

    int Loops = 0;

private:
    TWindowSystem& real_;
};

class FrameOnX : public testing::Test {
protected:
    static void SetUpTestSuite() {
        session = new XSession;
        skipReason = session->Start(1280, 800);
        if (!skipReason.empty())
            return;
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        static int argc = 1;
        static char name[] = "test_frame_x";
        static char* argv[] = {name, nullptr};
        new TApplication(argc, argv); // lives for the whole test program
    }

    // Qt's application goes before the display it is connected to.
    static void TearDownTestSuite() {
        delete Application;
        delete session;
        session = nullptr;
    }

    void SetUp() override {
        if (!skipReason.empty())
            GTEST_SKIP() << skipReason;
        loops = std::make_unique<TLoopCounter>(WindowSystem());
        installed = std::make_unique<TWindowSystemOverride>(*loops);
        form.reset(TKwForm::Create<TSetupForm>(nullptr));
        form->SetCaption("Quenlo v1.1.7");
        form->SetBounds(200, 150, 524, 396);
        form->Show();
        const bool exposed = WaitFor([&] {
            QWindow* window = form->Widget()->windowHandle();
            return window && window->isExposed();
        });
        // Seen once on a heavily loaded machine: the display never showed the window. That
        // says nothing about the frame, so the test stands aside with what the server holds.
        if (!exposed) {
            std::system("xprop -root _NET_CLIENT_LIST; xwininfo -root -children | head -20");
            GTEST_SKIP() << "the window manager did not show the window on " << getenv("DISPLAY");
        }
        Pump(300);
    }

    TRect WindowRect() const { return WindowSystem().WindowRect(form.get()); }

    void Drag(TPoint from, TPoint to) {
        ASSERT_TRUE(session->Xdotool("mousemove " + At({from.X - 3, from.Y - 3})));
        Pump(100);
        ASSERT_TRUE(session->Xdotool("mousemove " + At(from)));
        Pump(200);
        const int loopsBefore = loops->Loops;
        ASSERT_TRUE(session->Xdotool("mousedown 1"));
        ASSERT_TRUE(WaitFor([&] { return loops->Loops > loopsBefore; })) << "no loop started";
        Pump(200); // the window manager takes the pointer
        ASSERT_TRUE(
            session->Xdotool("mousemove " + At({(from.X + to.X) / 2, (from.Y + to.Y) / 2})));
        Pump(200);
        ASSERT_TRUE(session->Xdotool("mousemove " + At(to)));
        Pump(200);
        ASSERT_TRUE(session->Xdotool("mouseup 1"));
        Pump(400);
    }

    TPoint CaptionPoint() const { return form->CaptionLabel->ClientToScreen({150, 8}); }

    static inline XSession* session = nullptr;
    static inline std::string skipReason;
    std::unique_ptr<TLoopCounter> loops;
    std::unique_ptr<TWindowSystemOverride> installed;
    TOwnedPtr<TKwForm> form;
};

TEST_F(FrameOnX, DraggingTheCaptionMovesTheWindow) {
    const TRect before = WindowRect();
    const TPoint from = CaptionPoint();
    Drag(from, {from.X + 120, from.Y + 80});
    WaitFor([&] { return WindowRect().Left != before.Left; });
    const TRect after = WindowRect();
    EXPECT_EQ(after.Left - before.Left, 120);
    EXPECT_EQ(after.Top - before.Top, 80);
    EXPECT_EQ(after.Width(), before.Width());
}

TEST_F(FrameOnX, DraggingTheBottomRightCornerResizesWithinConstraints) {
    const TRect before = WindowRect();
    const TPoint corner{before.Right - 2, before.Bottom - 2};
    Drag(corner, {corner.X + 100, corner.Y + 60});
    WaitFor([&] { return WindowRect().Height() == 456; });
    TRect after = WindowRect();
    EXPECT_EQ(after.Left, before.Left);
    EXPECT_EQ(after.Width(), 624);
    EXPECT_EQ(after.Height(), 456);
    EXPECT_EQ(form->ClientWidth(), 624);

    Drag({after.Right - 2, after.Bottom - 2}, {after.Left + 10, after.Top + 10});
    WaitFor([&] { return WindowRect().Height() == 36; });
    after = WindowRect();
    EXPECT_EQ(after.Width(), 240) << "minimum width of the skin";
    EXPECT_EQ(after.Height(), 36) << "minimum height of the skin";
}

TEST_F(FrameOnX, DoubleClickOnTheCaptionFillsTheWorkArea) {
    const TPoint at = CaptionPoint();
    ASSERT_TRUE(session->Xdotool("mousemove " + At(at)));
    Pump(200);
    ASSERT_TRUE(session->Xdotool("click --repeat 2 --delay 80 1"));
    const TRect area = WindowSystem().WorkArea();
    const TRect expected = Rect(area.Left + 8, area.Top + 8, area.Right - 8, area.Bottom - 8);
    EXPECT_TRUE(WaitFor([&] { return WindowRect() == expected; }));
    EXPECT_EQ(WindowRect(), expected);
    EXPECT_EQ(form->WindowState(), wsNormal);
}

// Screenshots of the real screen, for looking at the frame: build/frame-normal.png and
// build/frame-maximised.png.
TEST_F(FrameOnX, Screenshots) {
    QScreen* screen = QGuiApplication::primaryScreen();
    const auto shoot = [&](const char* name) {
        const TRect r = WindowRect();
        const QImage shot = screen->grabWindow(0, r.Left, r.Top, r.Width(), r.Height()).toImage();
        EXPECT_EQ(shot.size(), QSize(r.Width(), r.Height()));
        EXPECT_TRUE(shot.save(QStringLiteral(QUENLO_BUILD_DIR "/%1").arg(name)));
    };
    shoot("frame-normal.png");
    form->MaxRestoreButton->Click();
    ASSERT_TRUE(WaitFor([&] { return WindowRect().Width() == screen->size().width(); }));
    Pump(300);
    EXPECT_EQ(form->MaxRestoreButton->Hint(), Gbk("还原|将窗口还原到默认大小"));
    shoot("frame-maximised.png");
}

} // namespace
