#include "platform/stdctrls/Label.h"

#include "platform/core/Gbk.h"
#include "platform/graphics/Painting.h"

#include <QFontMetrics>

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetBounds(0, 0, 65, 17);
}

void TLabel::SetAlignment(TAlignment alignment) {
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    Invalidate();
}

void TLabel::SetLayout(TTextLayout layout) {
    if (layout == layout_)
        return;
    layout_ = layout;
    Invalidate();
}

void TLabel::SetTransparent(bool transparent) {
    if (transparent == transparent_)
        return;
    transparent_ = transparent;
    Invalidate();
}

void TLabel::SetAutoSize(bool autoSize) {
    if (autoSize == autoSize_)
        return;
    autoSize_ = autoSize;
    AdjustSize();
}

void TLabel::TextChanged() {
    AdjustSize();
    TGraphicControl::TextChanged();
}

void TLabel::FontChanged() {
    TGraphicControl::FontChanged();
    AdjustSize();
}

void TLabel::Loaded() {
    TGraphicControl::Loaded();
    AdjustSize();
}

void TLabel::AdjustSize() {
    if (autoSize_ && !Loading())
        SetBounds(Left(), Top(), Width(), Height()); // ConstrainSize supplies the text's size
}

QSize TLabel::TextSize() const {
    const QString text = WithoutAccelerators(quenlo::GbkToUnicode(Caption()));
    return {QFontMetrics(Font()->ToQFont()).horizontalAdvance(text), Font()->PixelHeight()};
}

// An auto-sized label is as wide as its text and as high as the font's characters, whatever
// its anchors or a description ask.
void TLabel::ConstrainSize(int& width, int& height) const {
    if (!autoSize_ || Loading())
        return;
    const QSize size = TextSize();
    width = size.width();
    height = size.height();
}

void TLabel::Paint() {
    TCanvas& canvas = *Canvas();
    const TRect rect = ClientRect();
    if (!transparent_) {
        canvas.Brush()->SetColor(Color());
        canvas.FillRect(rect);
    }
    DrawCaption(canvas, rect, Caption(), *Font(), alignment_, layout_, Enabled(), true);
}
