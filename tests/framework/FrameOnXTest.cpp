// The frame against a real window system: Xvfb with openbox, whose _NET_WM_MOVERESIZE support
// runs the move and size loops. Skipped when no X server can be started.
#include "SkinnedFormFixture.h"
#include "XSession.h"

#include "framework/KwFormBase.h"
#include "platform/Application.h"
#include "platform/stdctrls/Label.h"
#include "platform/system/WindowSystem.h"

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
#include <vector>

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

    bool StartSystemMove(QWidget* window) override {
        ++Loops;
        return real_.StartSystemMove(window);
    }
    bool StartSystemResize(QWidget* window, int edge) override {
        ++Loops;
        return real_.StartSystemResize(window, edge);
    }
    void ReleaseCapture() override { real_.ReleaseCapture(); }
    TPoint CursorPos() const override { return real_.CursorPos(); }
    TRect WindowRect(QWidget* window) const override { return real_.WindowRect(window); }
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

// The display, its window manager and Qt's application, once for the whole test program (the
// test suites below share them: Qt's application cannot be made twice).
class XEnvironment : public testing::Environment {
public:
    void SetUp() override {
        session = new XSession;
        skipReason = session->Start(1280, 800);
        if (!skipReason.empty())
            return;
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        static int argc = 1;
        static char name[] = "test_frame_x";
        static char* argv[] = {name, nullptr};
        new TApplication(argc, argv);
    }

    // Qt's application goes before the display it is connected to.
    void TearDown() override {
        delete Application;
        delete session;
        session = nullptr;
    }

    static inline XSession* session = nullptr;
    static inline std::string skipReason;
};

[[maybe_unused]] const auto* const environment =
    testing::AddGlobalTestEnvironment(new XEnvironment);

class FrameOnX : public testing::Test {
protected:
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

    TRect WindowRect() const { return WindowSystem().WindowRect(form->Widget()); }

    // Press at `from`, move to `to` by way of the middle, release. A caption press starts the
    // move loop once the pointer travels; an edge press starts the size loop at once.
    void Drag(TPoint from, TPoint to) {
        ASSERT_TRUE(session->Xdotool("mousemove " + At({from.X - 3, from.Y - 3})));
        Pump(100);
        ASSERT_TRUE(session->Xdotool("mousemove " + At(from)));
        Pump(200);
        const int loopsBefore = loops->Loops;
        ASSERT_TRUE(session->Xdotool("mousedown 1"));
        Pump(200);
        ASSERT_TRUE(
            session->Xdotool("mousemove " + At({(from.X + to.X) / 2, (from.Y + to.Y) / 2})));
        ASSERT_TRUE(WaitFor([&] { return loops->Loops > loopsBefore; })) << "no loop started";
        Pump(200); // the window manager takes the pointer
        ASSERT_TRUE(session->Xdotool("mousemove " + At(to)));
        Pump(200);
        ASSERT_TRUE(session->Xdotool("mouseup 1"));
        Pump(400);
    }

    TPoint CaptionPoint() const { return form->CaptionLabel->ClientToScreen({150, 8}); }

    static inline XSession*& session = XEnvironment::session;
    static inline std::string& skipReason = XEnvironment::skipReason;
    std::unique_ptr<TLoopCounter> loops;
    std::unique_ptr<TWindowSystemOverride> installed;
    TOwnedPtr<TKwForm> form;
};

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

// Click sequences on the caption label, each checked against the window's final bounds (as
// they were, moved by the drag, or the work area less 8 pixels) and its state, normal.
struct CaptionClicks {
    std::string Name;
    std::vector<std::string> Steps; // "click", "double <ms>", "drag", "restore"
    enum { Unchanged, Moved, Filled } Outcome;
};

void PrintTo(const CaptionClicks& c, std::ostream* out) {
    *out << c.Name;
}

class CaptionClicksOnX : public FrameOnX, public testing::WithParamInterface<CaptionClicks> {
protected:
    TRect Filled() const {
        const TRect area = WindowSystem().WorkArea();
        return Rect(area.Left + 8, area.Top + 8, area.Right - 8, area.Bottom - 8);
    }

    void Run(const std::string& step) {
        const TPoint at = CaptionPoint();
        if (step == "drag")
            return Drag(at, {at.X + DragTravel.X, at.Y + DragTravel.Y});
        if (step == "restore") {
            form->SetBounds(200, 150, 524, 396);
            ASSERT_TRUE(WaitFor([&] { return WindowRect() == Bounds(200, 150, 524, 396); }));
            return;
        }
        ASSERT_TRUE(session->Xdotool("mousemove " + At(at)));
        Pump(200);
        if (step == "click")
            ASSERT_TRUE(session->Xdotool("click 1"));
        else // "double <ms>"
            ASSERT_TRUE(session->Xdotool("click --repeat 2 --delay " + step.substr(7) + " 1"));
        Pump(600); // past the double-click time, so the next step starts afresh
    }

    static constexpr TPoint DragTravel{120, 80};
};

TEST_P(CaptionClicksOnX, LeaveTheBoundsAndStateExpected) {
    const TRect before = WindowRect();
    TRect expected = before;
    for (const std::string& step : GetParam().Steps) {
        ASSERT_NO_FATAL_FAILURE(Run(step)) << step;
        if (step == "restore")
            expected = before;
        else if (step == "drag") // the loop starts halfway, past the drag threshold
            expected = Bounds(expected.Left + DragTravel.X / 2, expected.Top + DragTravel.Y / 2,
                              expected.Width(), expected.Height());
        else if (step.starts_with("double"))
            expected = Filled();
        if (GetParam().Outcome == CaptionClicks::Filled && step.starts_with("double")) {
            EXPECT_TRUE(WaitFor([&] { return WindowRect() == Filled(); }, 3000)) << step;
            EXPECT_EQ(form->WindowState(), wsNormal) << step;
        }
    }
    WaitFor([&] { return WindowRect() == expected; }, 3000);
    EXPECT_EQ(WindowRect(), expected);
    EXPECT_EQ(form->WindowState(), wsNormal);
}

const std::vector<std::string> TenDoubleClicks = [] {
    std::vector<std::string> steps;
    for (int i = 0; i < 10; ++i)
        steps.insert(steps.end(), {"restore", "double 130"});
    return steps;
}();

INSTANTIATE_TEST_SUITE_P(
    Sequences, CaptionClicksOnX,
    testing::Values(CaptionClicks{"SingleClick", {"click"}, CaptionClicks::Unchanged},
                    CaptionClicks{"DoubleClick100ms", {"double 100"}, CaptionClicks::Filled},
                    CaptionClicks{"DoubleClick170ms", {"double 170"}, CaptionClicks::Filled},
                    CaptionClicks{"DoubleClick250ms", {"double 250"}, CaptionClicks::Filled},
                    CaptionClicks{"PressAndDrag", {"drag"}, CaptionClicks::Moved},
                    CaptionClicks{
                        "DoubleClickAfterADrag", {"drag", "double 130"}, CaptionClicks::Filled},
                    CaptionClicks{"TenDoubleClicksInARow", TenDoubleClicks, CaptionClicks::Filled}),
    [](const testing::TestParamInfo<CaptionClicks>& info) { return info.param.Name; });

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
