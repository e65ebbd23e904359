#pragma once

#include "platform/controls/GraphicControl.h"

#include <QSize>

// A line of text. "&x" in the caption underlines x and "&&" shows "&", as labels show
// accelerators. With AutoSize the label is as wide as its text and as high as the font's
// character height.
class TLabel : public TGraphicControl {
    Q_OBJECT
    Q_PROPERTY(Vcl::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(Vcl::TTextLayout Layout READ Layout WRITE SetLayout)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)

public:
    explicit TLabel(TComponent* AOwner);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout layout);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

protected:
    QAccessible::Role ClassAccessibleRole() const override { return QAccessible::StaticText; }
    void Paint() override;
    void TextChanged() override;
    void FontChanged() override;
    void Loaded() override;
    void ConstrainSize(int& width, int& height) const override;

private:
    void AdjustSize();
    QSize TextSize() const;

    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
    bool transparent_ = false;
    bool autoSize_ = true;
};
