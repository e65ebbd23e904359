#include "SkinnedFormFixture.h"

#include "platform/stdctrls/Label.h"
#include "platform/system/Mouse.h"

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

// Steps on the caption label at label coordinates; the threshold is the desktop's.
struct CaptionStep {
    enum Kind { Press, DoublePress, RightPress, Drag, Release } What;
    int X = 0; // Drag: travel beyond the press point in thresholds, or one pixel short of one
    bool Short = false;
};

struct CaptionCase {
    std::string Name;
    std::vector<CaptionStep> Steps;
    bool Moves;
};

void PrintTo(const CaptionCase& c, std::ostream* out) {
    *out << c.Name;
}

class CaptionDrags : public FrameInteraction, public testing::WithParamInterface<CaptionCase> {};

TEST_P(CaptionDrags, StartTheMoveOnlyAfterTheThreshold) {
    TKwForm* f = CreateSkinned();
    TLabel* caption = f->CaptionLabel;
    const TRect before = f->BoundsRect();
    const int threshold = DragThreshold();
    int travel = 0;
    for (const CaptionStep& step : GetParam().Steps) {
        switch (step.What) {
        case CaptionStep::Press:
            caption->OnMouseDown(caption, mbLeft, TShiftState(ssLeft), 50, 8);
            break;
        case CaptionStep::DoublePress:
            caption->OnMouseDown(caption, mbLeft, TShiftState(ssLeft) | ssDouble, 50, 8);
            break;
        case CaptionStep::RightPress:
            caption->OnMouseDown(caption, mbRight, TShiftState(ssRight), 50, 8);
            break;
        case CaptionStep::Drag:
            travel = step.X * threshold - (step.Short ? 1 : 0);
            caption->OnMouseMove(caption, TShiftState(ssLeft), 50 + travel, 8);
            break;
        case CaptionStep::Release:
            caption->OnMouseUp(caption, mbLeft, {}, 50, 8);
            break;
        }
    }
    using Expected = std::vector<std::pair<Command::Kind, int>>;
    if (!GetParam().Moves) {
        EXPECT_EQ(Commands(), Expected{});
        EXPECT_EQ(f->BoundsRect(), before);
        return;
    }
    EXPECT_EQ(Commands(), (Expected{{Command::ReleaseCapture, 0}, {Command::Move, 0}}));
    EXPECT_EQ(f->BoundsRect(), before) << "the loop moves the window, not the form";
}

using S = CaptionStep;
INSTANTIATE_TEST_SUITE_P(
    Table, CaptionDrags,
    testing::Values(CaptionCase{"PressAloneStartsNothing", {{S::Press}}, false},
                    CaptionCase{"ShortOfTheThreshold", {{S::Press}, {S::Drag, 1, true}}, false},
                    CaptionCase{"AtTheThreshold", {{S::Press}, {S::Drag, 1}}, true},
                    CaptionCase{"FarBeyond", {{S::Press}, {S::Drag, 5}}, true},
                    CaptionCase{"RightButton", {{S::RightPress}, {S::Drag, 5}}, false},
                    CaptionCase{"SecondPressOfADoubleClick",
                                {{S::Press}, {S::Release}, {S::DoublePress}, {S::Drag, 5}},
                                false},
                    CaptionCase{
                        "AfterTheRelease", {{S::Press}, {S::Release}, {S::Drag, 5}}, false}),
    [](const testing::TestParamInfo<CaptionCase>& info) { return info.param.Name; });

TEST_F(FrameInteraction, WhereTheSystemRefusesTheMoveTheFormFollowsThePointer) {
    recorder.takesLoops = false;
    TKwForm* f = CreateSkinned();
    TLabel* caption = f->CaptionLabel;
    const int threshold = DragThreshold();
    caption->OnMouseDown(caption, mbLeft, TShiftState(ssLeft), 50, 8);
    const TPoint start = caption->ClientToScreen({50 + threshold, 8});
    caption->OnMouseMove(caption, TShiftState(ssLeft), 50 + threshold, 8);
    const TRect before = f->BoundsRect();

    recorder.cursorPos = {start.X + 30, start.Y + 20};
    caption->OnMouseMove(caption, TShiftState(ssLeft), 0, 0);
    EXPECT_EQ(f->BoundsRect(),
              Bounds(before.Left + 30, before.Top + 20, before.Width(), before.Height()));

    caption->OnMouseUp(caption, mbLeft, {}, 0, 0);
    recorder.cursorPos = {start.X + 90, start.Y + 90};
    caption->OnMouseMove(caption, {}, 0, 0);
    EXPECT_EQ(f->BoundsRect().Left, before.Left + 30) << "the release ends it";
}

TEST_F(FrameInteraction, WhereTheSystemRefusesTheSizeTheFormSizesItself) {
    recorder.takesLoops = false;
    TKwForm* f = CreateSkinned();
    const TRect before = f->BoundsRect();
    MoveOver(f, {622, 400});
    ASSERT_EQ(f->ResizeDirection, WMSZ_RIGHT);
    Press(f, mbLeft);
    MoveOver(f, {672, 380});
    EXPECT_EQ(f->BoundsRect(),
              Bounds(before.Left, before.Top, before.Width() + 50, before.Height()));
    MoveOver(f, {0, 400});
    EXPECT_EQ(f->Width(), 240) << "the skin's minimum width";
    f->OnMouseUp(f, mbLeft, {}, 0, 0);
    MoveOver(f, {900, 400});
    EXPECT_EQ(f->Width(), 240) << "the release ends it";
}

TEST_F(FrameInteraction, AMaximisedWindowIsNotSizedFromItsFrame) {
    TKwForm* f = CreateSkinned();
    f->Show();
    f->SetWindowState(wsMaximized);
    MoveOver(f, {101, 400});
    EXPECT_EQ(f->Cursor(), crDefault);
    EXPECT_EQ(f->ResizeDirection, 0);
    f->ResizeDirection = WMSZ_LEFT; // even a stale direction starts nothing
    Press(f, mbLeft);
    EXPECT_TRUE(recorder.commands.empty());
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

    f->CaptionLabel->OnMouseDown(f->CaptionLabel, mbLeft, TShiftState(ssLeft), 50, 8);
    f->CaptionLabel->OnMouseMove(f->CaptionLabel, TShiftState(ssLeft), 50 + DragThreshold(), 8);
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
