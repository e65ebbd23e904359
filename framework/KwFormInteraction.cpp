// TKwForm: the frame's mouse handling and caption buttons. Moving and sizing are left to the
// window system's own loops, so its drag feedback and the form's size constraints apply.

#include "framework/KwFormBase.h"

#include "framework/FrameHitTest.h"
#include "platform/Application.h"
#include "platform/WindowSystem.h"

namespace {

// Work-area margin left by a double-click on the caption.
constexpr int CaptionFillMargin = 8;

} // namespace

// Reads the window rectangle and the pointer from the window system rather than from the event,
// so the bands are measured on the window's outer edges.
void TKwForm::FormMouseMove(TObject* /*Sender*/, TShiftState /*Shift*/, int /*X*/, int /*Y*/) {
    if (!SkinActive || FixedSize)
        return;
    TWindowSystem& system = WindowSystem();
    const TFrameHit hit = FrameHitTest(system.WindowRect(this), system.CursorPos());
    SetResizeCursor(hit.Cursor, hit.Direction);
}

void TKwForm::FormMouseDown(TObject* /*Sender*/, TMouseButton Button, TShiftState /*Shift*/,
                            int /*X*/, int /*Y*/) {
    if (!SkinActive || FixedSize || Button != mbLeft || ResizeDirection == 0)
        return;
    TWindowSystem& system = WindowSystem();
    system.ReleaseCapture();
    system.StartSystemResize(this, ResizeDirection);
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

// Fixed-size windows move too: only sizing is refused them.
void TKwForm::CaptionMouseDown(TObject* /*Sender*/, TMouseButton Button, TShiftState /*Shift*/,
                               int /*X*/, int /*Y*/) {
    if (Button != mbLeft)
        return;
    TWindowSystem& system = WindowSystem();
    system.ReleaseCapture();
    system.StartSystemMove(this);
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
