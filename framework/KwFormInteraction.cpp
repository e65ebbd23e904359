// TKwForm: the frame's mouse handling and caption buttons. Moving and sizing are left to the
// window system's own loops, so its drag feedback and the form's size constraints apply; where
// the window system refuses a loop, the form moves or sizes the window itself.

#include "framework/KwFormBase.h"

#include "framework/FrameDrag.h"
#include "framework/FrameHitTest.h"
#include "platform/Application.h"
#include "platform/system/Mouse.h"
#include "platform/system/WindowSystem.h"

#include <cstdlib>

namespace {

// Work-area margin left by a double-click on the caption.
constexpr int CaptionFillMargin = 8;

} // namespace

// Reads the window rectangle and the pointer from the window system rather than from the event,
// so the bands are measured on the window's outer edges.
// A maximised window is not sized from its frame: no sizing cursor, and a press does nothing.
void TKwForm::FormMouseMove(TObject* /*Sender*/, TShiftState /*Shift*/, int /*X*/, int /*Y*/) {
    if (ownDrag_) {
        FollowOwnDrag();
        return;
    }
    if (!SkinActive || FixedSize)
        return;
    if (WindowState() != wsNormal) {
        SetResizeCursor(crDefault, 0);
        return;
    }
    TWindowSystem& system = WindowSystem();
    const TFrameHit hit = FrameHitTest(system.WindowRect(Widget()), system.CursorPos());
    SetResizeCursor(hit.Cursor, hit.Direction);
}

void TKwForm::FormMouseDown(TObject* /*Sender*/, TMouseButton Button, TShiftState /*Shift*/,
                            int /*X*/, int /*Y*/) {
    if (!SkinActive || FixedSize || Button != mbLeft || ResizeDirection == 0 ||
        WindowState() != wsNormal)
        return;
    StartResize(ResizeDirection);
}

void TKwForm::FormMouseUp(TObject* /*Sender*/, TMouseButton /*Button*/, TShiftState /*Shift*/,
                          int /*X*/, int /*Y*/) {
    ownDrag_ = false;
}

void TKwForm::SetResizeCursor(TCursor cursor, int direction) {
    if (cursor != Cursor())
        SetCursor(cursor);
    ResizeDirection = direction;
}

void TKwForm::ResetResizeCursor(TObject* /*Sender*/) {
    if (!FixedSize)
        SetResizeCursor(crDefault, 0);
}

// A press on the caption only arms a move: it starts once the pointer has travelled the drag
// threshold with the button held. So the second press of a double-click starts no move loop,
// whose end would put the window back where the loop began, undoing the double-click. Fixed-size
// windows move too: only sizing is refused them.
void TKwForm::CaptionMouseDown(TObject* /*Sender*/, TMouseButton Button, TShiftState Shift, int X,
                               int Y) {
    captionPressed_ = Button == mbLeft && !Shift.testFlag(ssDouble);
    captionPressAt_ = CaptionLabel->ClientToScreen({X, Y});
}

void TKwForm::CaptionMouseMove(TObject* /*Sender*/, TShiftState Shift, int X, int Y) {
    if (ownDrag_) {
        FollowOwnDrag();
        return;
    }
    if (!captionPressed_ || !Shift.testFlag(ssLeft)) {
        captionPressed_ = false;
        return;
    }
    const TPoint pointer = CaptionLabel->ClientToScreen({X, Y});
    const int travel =
        std::abs(pointer.X - captionPressAt_.X) + std::abs(pointer.Y - captionPressAt_.Y);
    if (travel < DragThreshold())
        return;
    captionPressed_ = false;
    StartMove(pointer);
}

void TKwForm::CaptionMouseUp(TObject* /*Sender*/, TMouseButton /*Button*/, TShiftState /*Shift*/,
                             int /*X*/, int /*Y*/) {
    captionPressed_ = false;
    ownDrag_ = false;
}

// The loop moves the window with the pointer from where it is now: the travel up to the
// threshold is not made up. (Moving the window by it first does not help: Qt then reports the
// loop's starting point that much off, and the window manager takes it back.)
void TKwForm::StartMove(TPoint pointer) {
    TWindowSystem& system = WindowSystem();
    system.ReleaseCapture();
    if (!system.StartSystemMove(Widget()))
        BeginOwnDrag(0, pointer);
}

void TKwForm::StartResize(int edge) {
    TWindowSystem& system = WindowSystem();
    system.ReleaseCapture();
    if (!system.StartSystemResize(Widget(), edge))
        BeginOwnDrag(edge, system.CursorPos());
}

void TKwForm::BeginOwnDrag(int edge, TPoint pointer) {
    ownDrag_ = true;
    ownDragEdge_ = edge;
    ownDragPointer_ = pointer;
    ownDragBounds_ = BoundsRect();
}

void TKwForm::FollowOwnDrag() {
    const TPoint pointer = WindowSystem().CursorPos();
    const TSizeLimits limits{Constraints()->MinWidth(), Constraints()->MinHeight(),
                             Constraints()->MaxWidth(), Constraints()->MaxHeight()};
    const TRect r =
        DraggedBounds(ownDragBounds_, ownDragEdge_,
                      {pointer.X - ownDragPointer_.X, pointer.Y - ownDragPointer_.Y}, limits);
    SetBounds(r.Left, r.Top, r.Width(), r.Height());
}

void TKwForm::CaptionDblClick(TObject* /*Sender*/) {
    if (!FixedSize)
        FillWorkArea(CaptionFillMargin);
}

// Minimises the whole application, not just this window.
void TKwForm::MinimizeClick(TObject* /*Sender*/) {
    if (!FixedSize)
        Application->Minimize();
}

void TKwForm::MaxRestoreClick(TObject* /*Sender*/) {
    if (!FixedSize)
        SetWindowState(WindowState() == wsNormal ? wsMaximized : wsNormal);
}

void TKwForm::CloseClick(TObject* /*Sender*/) {
    Close();
}
