#include "platform/graphics/Canvas.h"

#include "platform/core/Gbk.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

// Image copies leave the painter's state alone and skip saving it: frames copy many slices.
template <class Fn> void TCanvas::WithImagePainter(Fn&& draw) {
    if (painter_) {
        draw(*painter_);
    } else if (image_ && !image_->isNull()) {
        QPainter painter(image_);
        draw(painter);
    }
}

template <class Fn> void TCanvas::WithPainter(Fn&& draw) {
    if (painter_) {
        painter_->save();
        draw(*painter_);
        painter_->restore();
    } else if (image_ && !image_->isNull()) {
        QPainter painter(image_);
        draw(painter);
    }
}

void TCanvas::SetupText(QPainter& painter) {
    painter.setFont(font_.ToQFont());
    painter.setPen(ToQColor(font_.Color()));
}

void TCanvas::FillRect(const TRect& rect) {
    if (brush_.Style() == bsClear)
        return;
    WithPainter([&](QPainter& painter) {
        painter.fillRect(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()),
                         ToQColor(brush_.Color()));
    });
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    WithPainter([&](QPainter& painter) {
        const QRect area(left, top, right - left, bottom - top);
        if (brush_.Style() != bsClear)
            painter.fillRect(area, ToQColor(brush_.Color()));
        if (pen_.Style() == psClear || pen_.Width() <= 0)
            return;
        const int w = pen_.Width();
        const QColor color = ToQColor(pen_.Color());
        painter.fillRect(QRect(left, top, area.width(), w), color);
        painter.fillRect(QRect(left, bottom - w, area.width(), w), color);
        painter.fillRect(QRect(left, top, w, area.height()), color);
        painter.fillRect(QRect(right - w, top, w, area.height()), color);
    });
}

void TCanvas::TextOut(int x, int y, const AnsiString& text) {
    WithPainter([&](QPainter& painter) {
        SetupText(painter);
        const QString unicode = quenlo::GbkToUnicode(text);
        const QFontMetrics metrics(painter.font());
        if (brush_.Style() != bsClear)
            painter.fillRect(QRect(x, y, metrics.horizontalAdvance(unicode), metrics.height()),
                             ToQColor(brush_.Color()));
        painter.drawText(x, y + metrics.ascent(), unicode);
    });
    penPos_ = {x + TextWidth(text), y};
}

void TCanvas::TextRect(const TRect& rect, int x, int y, const AnsiString& text) {
    WithPainter([&](QPainter& painter) {
        const QRect area(rect.Left, rect.Top, rect.Width(), rect.Height());
        painter.setClipRect(area, Qt::IntersectClip);
        if (brush_.Style() != bsClear)
            painter.fillRect(area, ToQColor(brush_.Color()));
        SetupText(painter);
        painter.drawText(x, y + QFontMetrics(painter.font()).ascent(), quenlo::GbkToUnicode(text));
    });
}

void TCanvas::DrawTextLine(const TRect& rect, const AnsiString& text, TAlignment alignment,
                           TTextLayout layout, bool accelerators) {
    WithPainter([&](QPainter& painter) {
        const QRect area(rect.Left, rect.Top, rect.Width(), rect.Height());
        painter.setClipRect(area, Qt::IntersectClip);
        SetupText(painter);
        int flags = Qt::TextSingleLine;
        flags |= alignment == taCenter         ? Qt::AlignHCenter
                 : alignment == taRightJustify ? Qt::AlignRight
                                               : Qt::AlignLeft;
        flags |= layout == tlCenter   ? Qt::AlignVCenter
                 : layout == tlBottom ? Qt::AlignBottom
                                      : Qt::AlignTop;
        if (accelerators)
            flags |= Qt::TextShowMnemonic;
        painter.drawText(area, flags, quenlo::GbkToUnicode(text));
    });
}

int TCanvas::TextWidth(const AnsiString& text) {
    return QFontMetrics(font_.ToQFont()).horizontalAdvance(quenlo::GbkToUnicode(text));
}

int TCanvas::TextHeight(const AnsiString&) {
    return QFontMetrics(font_.ToQFont()).height();
}

void TCanvas::MoveTo(int x, int y) {
    penPos_ = {x, y};
}

void TCanvas::LineTo(int x, int y) {
    WithPainter([&](QPainter& painter) {
        painter.setPen(QPen(ToQColor(pen_.Color()), pen_.Width()));
        painter.drawLine(penPos_.X, penPos_.Y, x, y);
    });
    penPos_ = {x, y};
}

void TCanvas::DrawFocusRect(const TRect& rect) {
    WithPainter([&](QPainter& painter) {
        // A dotted outline: every other pixel inverted, as focus rectangles are drawn.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        const QColor white(Qt::white);
        for (int x = rect.Left; x < rect.Right; x += 2) {
            painter.fillRect(x, rect.Top, 1, 1, white);
            painter.fillRect(x, rect.Bottom - 1, 1, 1, white);
        }
        for (int y = rect.Top + 2; y < rect.Bottom - 1; y += 2) {
            painter.fillRect(rect.Left, y, 1, 1, white);
            painter.fillRect(rect.Right - 1, y, 1, 1, white);
        }
    });
}

void TCanvas::CopyRect(const TRect& destRect, TCanvas* source, const TRect& sourceRect) {
    if (!source || !source->image_ || source->image_->isNull())
        return;
    const QImage& image = *source->image_;
    WithImagePainter([&](QPainter& painter) {
        painter.drawImage(
            QRect(destRect.Left, destRect.Top, destRect.Width(), destRect.Height()), image,
            QRect(sourceRect.Left, sourceRect.Top, sourceRect.Width(), sourceRect.Height()));
    });
}

void TCanvas::DrawImage(int x, int y, const QImage& image) {
    WithImagePainter([&](QPainter& painter) { painter.drawImage(x, y, image); });
}

TColor TCanvas::Pixel(int x, int y) const {
    if (!image_ || !image_->valid(x, y))
        return clNone;
    return FromQColor(image_->pixelColor(x, y));
}
