#pragma once

#include "platform/controls/GraphicControl.h"
#include "platform/graphics/Bitmap.h"

// A button that takes no focus. The glyph bitmap holds NumGlyphs pictures side by side (up,
// disabled, ...); the colour of its bottom-left pixel is transparent. Glyph and caption stand
// side by side (glyph left, Spacing pixels apart), centred together. A flat button shows its
// raised edge only while the pointer is over it.
class TSpeedButton : public TGraphicControl {
    Q_OBJECT
    Q_PROPERTY(bool Flat READ Flat WRITE SetFlat)
    Q_PROPERTY(TBitmap* Glyph READ Glyph)
    Q_PROPERTY(int NumGlyphs READ NumGlyphs WRITE SetNumGlyphs)
    Q_PROPERTY(int Spacing READ Spacing WRITE SetSpacing)
    Q_PROPERTY(int Margin READ Margin WRITE SetMargin)
    Q_PROPERTY(bool Down READ Down WRITE SetDown)

public:
    explicit TSpeedButton(TComponent* AOwner);

    bool Flat() const { return flat_; }
    void SetFlat(bool flat);
    TBitmap* Glyph() { return &glyph_; }
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int count);
    int Spacing() const { return spacing_; }
    void SetSpacing(int spacing);
    // -1 centres glyph and caption together; otherwise the glyph's distance from the left.
    int Margin() const { return margin_; }
    void SetMargin(int margin);
    bool Down() const { return down_; }
    void SetDown(bool down);

    void Click() override;

protected:
    QAccessible::Role ClassAccessibleRole() const override { return QAccessible::Button; }
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseEntered() override;
    void MouseLeft() override;
    bool ClicksOnRelease() const override { return false; }

private:
    void PaintGlyph(int x, int y);

    TBitmap glyph_;
    bool flat_ = false;
    int numGlyphs_ = 1;
    int spacing_ = 4;
    int margin_ = -1;
    bool down_ = false;
    bool pressed_ = false;
    bool pressedInside_ = false;
};
