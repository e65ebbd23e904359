#include "platform/graphics/Painting.h"

#include <algorithm>

namespace {

void Frame3D(TCanvas& canvas, TRect& rect, TColor topLeft, TColor bottomRight, int width) {
    for (int i = 0; i < width && rect.Width() > 0 && rect.Height() > 0; ++i) {
        canvas.Brush()->SetColor(topLeft);
        canvas.FillRect(Rect(rect.Left, rect.Top, rect.Right - 1, rect.Top + 1));
        canvas.FillRect(Rect(rect.Left, rect.Top, rect.Left + 1, rect.Bottom - 1));
        canvas.Brush()->SetColor(bottomRight);
        canvas.FillRect(Rect(rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom));
        canvas.FillRect(Rect(rect.Right - 1, rect.Top, rect.Right, rect.Bottom));
        rect = Rect(rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1);
    }
}

} // namespace

void DrawBevel(TCanvas& canvas, TRect& rect, TBevelCut cut, int width) {
    switch (cut) {
    case bvNone:
        return;
    case bvRaised:
        Frame3D(canvas, rect, clBtnHighlight, clBtnShadow, width);
        return;
    case bvLowered:
        Frame3D(canvas, rect, clBtnShadow, clBtnHighlight, width);
        return;
    case bvSpace:
        width = std::min({width, rect.Width(), rect.Height()});
        rect = Rect(rect.Left + width, rect.Top + width, rect.Right - width, rect.Bottom - width);
        return;
    }
}

void DrawSingleBorder(TCanvas& canvas, TRect& rect) {
    DrawBevel(canvas, rect, bvLowered, 1);
    Frame3D(canvas, rect, cl3DDkShadow, cl3DLight, 1);
}

void DrawEdge(TCanvas& canvas, const TRect& rect, bool raised) {
    TRect edge = rect;
    DrawBevel(canvas, edge, raised ? bvRaised : bvLowered, 1);
}

void DrawCaption(TCanvas& canvas, const TRect& rect, const AnsiString& caption, const TFont& font,
                 TAlignment alignment, TTextLayout layout, bool enabled, bool accelerators) {
    canvas.Font()->Assign(font);
    if (!enabled)
        canvas.Font()->SetColor(clGrayText);
    canvas.DrawTextLine(rect, caption, alignment, layout, accelerators);
}

QString WithoutAccelerators(const QString& caption) {
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && ++i == caption.size())
            break;
        text += caption[i];
    }
    return text;
}
