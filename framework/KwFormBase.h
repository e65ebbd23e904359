#pragma once

#include "platform/Form.h"

class TBitmap;
class TLabel;
class TPanel;
struct TKwSkin;

// The root form of the framework: an ordinary form that, when the skin is on, becomes a
// borderless window with a frame drawn from the skin bitmaps (KwFormFrame.cpp builds it,
// KwFormPaint.cpp paints it, KwFormInteraction.cpp moves and sizes the window by it).
class TKwForm : public TForm {
    Q_OBJECT

public:
    explicit TKwForm(TComponent* AOwner);

    // Bits per pixel of the display the form is shown on.
    unsigned char ColorDepth() const;
    // Centres the window on the desktop work area without changing its size.
    void CenterOnWorkArea();
    // Fills the work area less `margin` on every side, in one bounds change; only a normal
    // window does.
    void FillWorkArea(int margin);

    Q_INVOKABLE void FormCreate(TObject* Sender);
    Q_INVOKABLE void FormPaint(TObject* Sender);
    Q_INVOKABLE void FormResize(TObject* Sender);
    Q_INVOKABLE void FormMouseMove(TObject* Sender, Vcl::TShiftState Shift, int X, int Y);
    Q_INVOKABLE void FormMouseDown(TObject* Sender, Vcl::TMouseButton Button,
                                   Vcl::TShiftState Shift, int X, int Y);

    bool SkinActive = false;
    TLabel* MaxRestoreButton = nullptr;
    TLabel* CaptionLabel = nullptr;
    bool FixedSize = false;
    int ResizeDirection = 0;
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
    void CaptionDblClick(TObject* Sender);
    void MinimizeClick(TObject* Sender);
    void MaxRestoreClick(TObject* Sender);
    void CloseClick(TObject* Sender);
};
