#include "platform/stdctrls/SpeedButton.h"

#include "platform/core/Gbk.h"
#include "platform/graphics/Painting.h"

#include <QFontMetrics>
#include <QPainter>

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner) {
    glyph_.OnChange = [this] { Invalidate(); };
    SetBounds(0, 0, 23, 22);
}

void TSpeedButton::SetFlat(bool flat) {
    if (flat == flat_)
        return;
    flat_ = flat;
    Invalidate();
}

void TSpeedButton::SetNumGlyphs(int count) {
    count = std::clamp(count, 1, 4);
    if (count == numGlyphs_)
        return;
    numGlyphs_ = count;
    Invalidate();
}

void TSpeedButton::SetSpacing(int spacing) {
    spacing = std::clamp(spacing, -1, QWIDGETSIZE_MAX);
    if (spacing == spacing_)
        return;
    spacing_ = spacing;
    Invalidate();
}

void TSpeedButton::SetMargin(int margin) {
    margin = std::clamp(margin, -1, QWIDGETSIZE_MAX);
    if (margin == margin_)
        return;
    margin_ = margin;
    Invalidate();
}

void TSpeedButton::SetDown(bool down) {
    if (down == down_)
        return;
    down_ = down;
    Invalidate();
}

void TSpeedButton::Click() {
    TGraphicControl::Click();
}

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TGraphicControl::MouseDown(button, shift, x, y);
    if (button != mbLeft || !Enabled())
        return;
    pressed_ = true;
    pressedInside_ = true;
    Repaint();
}

void TSpeedButton::MouseMove(TShiftState shift, int x, int y) {
    TGraphicControl::MouseMove(shift, x, y);
    if (!pressed_)
        return;
    const bool inside = ClientRect().Contains({x, y});
    if (inside != pressedInside_) {
        pressedInside_ = inside;
        Invalidate();
    }
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    const bool click = pressed_ && pressedInside_ && button == mbLeft;
    if (button == mbLeft) {
        pressed_ = false;
        pressedInside_ = false;
        Invalidate();
    }
    if (click)
        Click();
    TGraphicControl::MouseUp(button, shift, x, y);
}

void TSpeedButton::MouseEntered() {
    TGraphicControl::MouseEntered();
    if (flat_)
        Invalidate();
}

void TSpeedButton::MouseLeft() {
    TGraphicControl::MouseLeft();
    if (flat_)
        Invalidate();
}

void TSpeedButton::Paint() {
    TCanvas& canvas = *Canvas();
    const TRect rect = ClientRect();
    const bool sunken = (pressed_ && pressedInside_) || down_;
    if (!flat_) {
        canvas.Brush()->SetColor(clBtnFace);
        canvas.FillRect(rect);
        TRect edge = rect;
        DrawBevel(canvas, edge, sunken ? bvLowered : bvRaised, 1);
    } else if (sunken || (MouseInControl() && Enabled())) {
        DrawEdge(canvas, rect, !sunken);
    }
    const int offset = sunken ? 1 : 0;

    const int glyphWidth = glyph_.Empty() ? 0 : glyph_.Width() / numGlyphs_;
    const int glyphHeight = glyph_.Empty() ? 0 : glyph_.Height();
    const QString caption = quenlo::GbkToUnicode(Caption());
    const QFontMetrics metrics(Font()->ToQFont());
    const int textWidth = caption.isEmpty() ? 0 : metrics.horizontalAdvance(caption);
    const int gap = glyphWidth > 0 && textWidth > 0 ? spacing_ : 0;
    const int total = glyphWidth + gap + textWidth;
    const int left = margin_ >= 0 ? margin_ : (rect.Width() - total + 1) / 2;
    if (glyphWidth > 0)
        PaintGlyph(left + offset, (rect.Height() - glyphHeight + 1) / 2 + offset);
    if (textWidth > 0) {
        const int textLeft = left + glyphWidth + gap + offset;
        DrawCaption(canvas,
                    Rect(textLeft, offset, textLeft + textWidth + 1, rect.Height() + offset),
                    Caption(), *Font(), taLeftJustify, tlCenter, Enabled(), true);
    }
}

void TSpeedButton::PaintGlyph(int x, int y) {
    int index = 0;
    if (!Enabled() && numGlyphs_ > 1)
        index = 1;
    else if (pressed_ && pressedInside_ && numGlyphs_ > 2)
        index = 2;
    const int width = glyph_.Width() / numGlyphs_;
    QImage picture = glyph_.Image()
                         .copy(index * width, 0, width, glyph_.Height())
                         .convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = ToQColor(glyph_.BottomLeftColor()).rgb();
    for (int row = 0; row < picture.height(); ++row) {
        auto* pixels = reinterpret_cast<QRgb*>(picture.scanLine(row));
        for (int column = 0; column < picture.width(); ++column) {
            if ((pixels[column] | 0xFF000000u) == transparent)
                pixels[column] = 0;
        }
    }
    Canvas()->DrawImage(x, y, picture);
}
