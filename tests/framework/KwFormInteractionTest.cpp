#include "SkinnedFormFixture.h"

#include "platform/Label.h"

#include <QWidget>

#include <string>
#include <vector>

namespace {

using Command = TWindowSystemRecorder::Command;

// The window rectangle the recorder reports: the query window at (100, 200).
const TRect Window = Rect(100, 200, 624, 596);

class FrameInteraction : public SkinnedFormTest {
protected:
    TKwForm* CreateSkinned(TFormBorderStyle style = bsSizeable) {
        recorder.hasWindowRect = true;
        recorder.windowRect = Window;
        return CreateForm([style](TKwForm& form) { form.SetBorderStyle(style); });
    }

    // A mouse move over the frame with the pointer at `pointer`; the event's own position is
    // deliberately elsewhere.
    void MoveOver(TKwForm* f, TPoint pointer) {
        recorder.cursorPos = pointer;
        f->OnMouseMove(f, {}, 260, 15);
    }

    void Press(TControl* control, TMouseButton button) {
        control->OnMouseDown(control, button, {}, 1, 1);
    }

    std::vector<std::pair<Command::Kind, int>> Commands() const {
        std::vector<std::pair<Command::Kind, int>> kinds;
        for (const Command& c : recorder.commands)
            kinds.emplace_back(c.What, c.Edge);
        return kinds;
    }
};

TLabel* CaptionButton(TKwForm* f, const AnsiString& hint) {
    for (int i = 0; i < f->ControlCount(); ++i)
        if (auto* label = qobject_cast<TLabel*>(f->Controls(i)); label && label->Hint() == hint)
            return label;
    return nullptr;
}

struct PressCase {
    friend void PrintTo(const PressCase& c, std::ostream* os) { *os << c.Name; }
    std::string Name;
    TPoint Pointer;
    TCursor Cursor;
    int Direction;
};

class FramePresses : public FrameInteraction, public testing::WithParamInterface<PressCase> {};

TEST_P(FramePresses, LeftPressSizesFromTheEdgeUnderThePointer) {
    const PressCase& c = GetParam();
    TKwForm* f = CreateSkinned();
    MoveOver(f, c.Pointer);
    EXPECT_EQ(f->Cursor(), c.Cursor);
    EXPECT_EQ(f->ResizeDirection, c.Direction);

    Press(f, mbRight);
    EXPECT_TRUE(recorder.commands.empty()) << "right button";
    Press(f, mbLeft);
    using Expected = std::vector<std::pair<Command::Kind, int>>;
    if (c.Direction == 0)
        EXPECT_EQ(Commands(), Expected{});
    else
        EXPECT_EQ(Commands(),
                  (Expected{{Command::ReleaseCapture, 0}, {Command::Resize, c.Direction}}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, FramePresses,
    testing::Values(PressCase{"TopLeft_3Right_2Down", {103, 202}, crSizeNWSE, WMSZ_TOPLEFT},
                    PressCase{"BottomRight_LastPixel", {623, 595}, crSizeNWSE, WMSZ_BOTTOMRIGHT},
                    PressCase{"TopRight", {622, 203}, crSizeNESW, WMSZ_TOPRIGHT},
                    PressCase{"BottomLeft", {100, 594}, crSizeNESW, WMSZ_BOTTOMLEFT},
                    PressCase{"Left_Innermost", {104, 400}, crSizeWE, WMSZ_LEFT},
                    PressCase{"Right_Innermost", {620, 400}, crSizeWE, WMSZ_RIGHT},
                    PressCase{"Top", {300, 200}, crSizeNS, WMSZ_TOP},
                    PressCase{"Bottom", {300, 592}, crSizeNS, WMSZ_BOTTOM},
                    PressCase{"LeftBorderInside_Left5", {105, 400}, crDefault, 0},
                    PressCase{"RightBorderInside_Right5", {619, 400}, crDefault, 0},
                    PressCase{"CaptionBarAwayFromEdges", {150, 215}, crDefault, 0}),
    [](const testing::TestParamInfo<PressCase>& info) { return info.param.Name; });

TEST_F(FrameInteraction, LabelEntryResetsTheSizingCursor) {
    TKwForm* f = CreateSkinned();
    for (TLabel* label : {f->CaptionLabel, f->MaxRestoreButton}) {
        MoveOver(f, {101, 400});
        ASSERT_EQ(f->Cursor(), crSizeWE);
        label->OnMouseEnter(label);
        EXPECT_EQ(f->Cursor(), crDefault);
        EXPECT_EQ(f->ResizeDirection, 0);
    }
}

TEST_F(FrameInteraction, SizingCursorStaysOffTheContent) {
    TKwForm* f = CreateSkinned();
    MoveOver(f, {101, 400});
    QWidget* content = f->Controls(f->ControlCount() - 1)->Widget();
    EXPECT_EQ(f->Widget()->cursor().shape(), Qt::SizeHorCursor);
    EXPECT_EQ(content->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(FrameInteraction, CaptionLabelMovesTheWindow) {
    TKwForm* f = CreateSkinned();
    Press(f->CaptionLabel, mbRight);
    EXPECT_TRUE(recorder.commands.empty());
    Press(f->CaptionLabel, mbLeft);
    ASSERT_EQ(recorder.commands.size(), 2u);
    EXPECT_EQ(recorder.commands[0].What, Command::ReleaseCapture);
    EXPECT_EQ(recorder.commands[1].What, Command::Move);
    EXPECT_EQ(recorder.commands[1].Form, f);
}

TEST_F(FrameInteraction, FixedSizeFormOnlyMovesAndCloses) {
    TKwForm* f = CreateSkinned(bsDialog);
    MoveOver(f, {101, 400});
    EXPECT_EQ(f->Cursor(), crDefault);
    EXPECT_EQ(f->ResizeDirection, 0);
    f->ResizeDirection = WMSZ_LEFT; // even a stale direction starts nothing
    Press(f, mbLeft);
    EXPECT_TRUE(recorder.commands.empty());

    const TRect bounds = f->BoundsRect();
    f->CaptionLabel->OnDblClick(f->CaptionLabel);
    EXPECT_EQ(f->BoundsRect(), bounds);
    f->MaxRestoreButton->OnClick(f->MaxRestoreButton);
    EXPECT_EQ(f->WindowState(), wsNormal);

    Press(f->CaptionLabel, mbLeft);
    ASSERT_EQ(recorder.commands.size(), 2u);
    EXPECT_EQ(recorder.commands[1].What, Command::Move);
}

TEST_F(FrameInteraction, CaptionDoubleClickFillsTheWorkAreaLess8) {
    TKwForm* f = CreateSkinned();
    recorder.workArea = Rect(0, 0, 1024, 738);
    f->CaptionLabel->OnDblClick(f->CaptionLabel);
    EXPECT_EQ(f->BoundsRect(), Bounds(8, 8, 1008, 722));
    EXPECT_EQ(f->WindowState(), wsNormal);

    f->SetBounds(50, 60, 524, 396);
    f->SetWindowState(wsMaximized);
    const TRect maximized = f->BoundsRect();
    f->CaptionLabel->OnDblClick(f->CaptionLabel);
    EXPECT_EQ(f->BoundsRect(), maximized);
    EXPECT_EQ(f->WindowState(), wsMaximized);
}

TEST_F(FrameInteraction, CaptionButtons) {
    TKwForm* f = CreateSkinned();
    f->Show();
    f->MaxRestoreButton->OnClick(f->MaxRestoreButton);
    EXPECT_EQ(f->WindowState(), wsMaximized);
    f->MaxRestoreButton->OnClick(f->MaxRestoreButton);
    EXPECT_EQ(f->WindowState(), wsNormal);

    TLabel* minimize = CaptionButton(f, Gbk("最小化|将窗口最小化成图标"));
    minimize->OnClick(minimize);
    EXPECT_EQ(f->WindowState(), wsMinimized) << "the application minimises its windows";
    f->MaxRestoreButton->OnClick(f->MaxRestoreButton);
    EXPECT_EQ(f->WindowState(), wsNormal) << "restore from minimised";

    TLabel* close = CaptionButton(f, Gbk("关闭|关闭窗口"));
    close->OnClick(close);
    EXPECT_FALSE(f->Widget()->isVisible());
}

} // namespace
