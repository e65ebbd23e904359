#pragma once

#include "platform/forms/Form.h"
#include "platform/stdctrls/Label.h"

#include <cstdint>

class TBitmap;
class TPanel;
struct TKwSkin;

// The root of the framework's windows. Its creation handler decides whether the form gets the
// skinned frame (SkinActive); a form without it is an ordinary platform window. The frame is
// built by KwFormFrame.cpp, painted by KwFormPaint.cpp and handles the mouse in
// KwFormInteraction.cpp.
class TKwForm : public TForm {
    Q_OBJECT

public:
    // Loads the program's skin (KwFormSkin.h) before the first framework window exists.
    explicit TKwForm(TComponent* AOwner);

    // Creation handler, bound by the description; descendants call it from theirs.
    Q_INVOKABLE void FormCreate(TObject* Sender);
    // Frame handlers, bound by the description; they do nothing without the frame.
    Q_INVOKABLE void FormPaint(TObject* Sender);
    Q_INVOKABLE void FormResize(TObject* Sender);
    Q_INVOKABLE void FormMouseMove(TObject* Sender, Vcl::TShiftState Shift, int X, int Y);
    Q_INVOKABLE void FormMouseDown(TObject* Sender, Vcl::TMouseButton Button,
                                   Vcl::TShiftState Shift, int X, int Y);
    Q_INVOKABLE void FormMouseUp(TObject* Sender, Vcl::TMouseButton Button, Vcl::TShiftState Shift,
                                 int X, int Y);

    // Bits per pixel of the display.
    std::uint8_t ColorDepth() const;
    // Moves the window to the centre of the desktop work area, keeping its size.
    void CenterOnWorkArea();
    // Makes a normal window fill the work area less `Margin` on every side, in one bounds change;
    // a maximised or minimised window is left alone.
    void FillWorkArea(int Margin);

    // The skinned frame is applied to this form; decided once by FormCreate.
    bool SkinActive = false;
    // The maximise/restore caption button; nil while no frame is built.
    TLabel* MaxRestoreButton = nullptr;
    // Shows the caption and drags the window; nil while no frame is built.
    TLabel* CaptionLabel = nullptr;
    // The border style at creation was not sizeable.
    bool FixedSize = false;
    // The frame edge under the pointer at the last hit test: 0 or a WMSZ_* code.
    int ResizeDirection = 0;
    // When set before FormCreate, SkinActive is kept instead of taken from the skin setting.
    bool SkinPreset = false;

private:
    // Frame construction (KwFormFrame.cpp).
    void BuildSkinFrame();
    void RemoveBorderKeepingClientSize();
    void RaiseConstraintsToSkinMinimum();
    TPanel* CreateContentPanel();
    void CreateCaptionLabel();
    TLabel* CreateCaptionButton(const AnsiString& hint, int index, TNotifyEvent onClick);
    static void RecolorControls(TControl* control, TColor faceColor, TColor windowColor,
                                TColor windowFontColor);

    // Frame painting (KwFormPaint.cpp).
    void PaintCaptionBar(const TKwSkin& skin, int cw);
    void PaintCaptionGlyphs(const TKwSkin& skin, int cw);
    void PaintBorders(const TKwSkin& skin, int cw, int ch);
    void DrawSlice(TBitmap* bitmap, int sourceX, int width, int x, int y);

    // Frame interaction (KwFormInteraction.cpp).
    void SetResizeCursor(TCursor cursor, int direction);
    void ResetResizeCursor(TObject* Sender);
    void CaptionMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void CaptionMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void CaptionMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void StartMove(TPoint pointer);
    void StartResize(int edge);
    void BeginOwnDrag(int edge, TPoint pointer);
    void FollowOwnDrag();
    void CaptionDblClick(TObject* Sender);
    void MinimizeClick(TObject* Sender);
    void MaxRestoreClick(TObject* Sender);
    void CloseClick(TObject* Sender);

    // A left press on the caption label, in screen coordinates, that becomes a move once the
    // pointer has travelled the drag threshold; none after the second press of a double-click.
    bool captionPressed_ = false;
    TPoint captionPressAt_;
    // A move (edge 0) or size that the form carries out itself because the window system
    // refused its loop: it follows the pointer until the button is released.
    bool ownDrag_ = false;
    int ownDragEdge_ = 0;
    TPoint ownDragPointer_;
    TRect ownDragBounds_;
};

// Whether the skinned frame can be drawn for a form of that style on a display of that depth:
// not for MDI forms, and not below 16 bits per pixel.
bool FrameSuits(TFormStyle style, int colorDepth);
