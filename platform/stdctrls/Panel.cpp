#include "platform/stdctrls/Panel.h"

#include "platform/graphics/Painting.h"

#include <QWidget>

#include <algorithm>

TPanel::TPanel(TComponent* AOwner) : TCustomControl(AOwner) {
    SetColor(clBtnFace);
    SetBounds(0, 0, 185, 41);
}

void TPanel::SetBevelOuter(TBevelCut bevel) {
    if (bevel == bevelOuter_)
        return;
    bevelOuter_ = bevel;
    FrameChanged();
}

void TPanel::SetBevelInner(TBevelCut bevel) {
    if (bevel == bevelInner_)
        return;
    bevelInner_ = bevel;
    FrameChanged();
}

void TPanel::SetBevelWidth(int width) {
    width = std::min(width, QWIDGETSIZE_MAX);
    if (width == bevelWidth_ || width < 1)
        return;
    bevelWidth_ = width;
    FrameChanged();
}

void TPanel::SetBorderWidth(int width) {
    width = std::min(width, QWIDGETSIZE_MAX);
    if (width == borderWidth_ || width < 0)
        return;
    borderWidth_ = width;
    FrameChanged();
}

void TPanel::SetAlignment(TAlignment alignment) {
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    Invalidate();
}

void TPanel::FrameChanged() {
    Realign();
    Invalidate();
}

void TPanel::AdjustClientRect(TRect& rect) const {
    int inset = borderWidth_;
    if (bevelOuter_ != bvNone)
        inset += bevelWidth_;
    if (bevelInner_ != bvNone)
        inset += bevelWidth_;
    rect = Rect(rect.Left + inset, rect.Top + inset, rect.Right - inset, rect.Bottom - inset);
}

void TPanel::Paint() {
    TCanvas& canvas = *Canvas();
    TRect rect = ClientRect();
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(rect);
    DrawBevel(canvas, rect, bevelOuter_, bevelWidth_);
    rect = Rect(rect.Left + borderWidth_, rect.Top + borderWidth_, rect.Right - borderWidth_,
                rect.Bottom - borderWidth_);
    DrawBevel(canvas, rect, bevelInner_, bevelWidth_);
    if (!Caption().empty())
        DrawCaption(canvas, rect, Caption(), *Font(), alignment_, tlCenter, Enabled(), false);
}
