#pragma once

#include "platform/graphics/Colors.h"
#include "platform/graphics/Font.h"
#include "platform/system/Types.h"

#include <QObject>

class QImage;
class QPainter;

class TBrush : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(Vcl::TBrushStyle Style READ Style WRITE SetStyle)

public:
    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }
    TBrushStyle Style() const { return style_; }
    void SetStyle(TBrushStyle style) { style_ = style; }

private:
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
};

class TPen : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(Vcl::TPenStyle Style READ Style WRITE SetStyle)

public:
    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }
    int Width() const { return width_; }
    void SetWidth(int width) { width_ = width; }
    TPenStyle Style() const { return style_; }
    void SetStyle(TPenStyle style) { style_ = style; }

private:
    TColor color_ = clBlack;
    int width_ = 1;
    TPenStyle style_ = psSolid;
};

// A drawing surface with a brush, a pen and a font: the painter of a control while it paints,
// or the image of a bitmap. Rectangles have their right and bottom edges exclusive.
class TCanvas {
public:
    TCanvas() = default;
    // The canvas of an image (a bitmap's), which must outlive it.
    explicit TCanvas(QImage* image) : image_(image) {}
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TBrush* Brush() { return &brush_; }
    TPen* Pen() { return &pen_; }
    TFont* Font() { return &font_; }

    void FillRect(const TRect& rect);
    // Outline with the pen inside the rectangle, filled with the brush.
    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(const TRect& rect) { Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom); }
    void TextOut(int x, int y, const AnsiString& text);
    // Text clipped to `rect`, starting at (x, y), "&" shown as itself.
    void TextRect(const TRect& rect, int x, int y, const AnsiString& text);
    // One line of text aligned and laid out in `rect`, clipped to it, in the canvas font, on a
    // clear background. With `accelerators` "&x" underlines x and "&&" shows "&".
    void DrawTextLine(const TRect& rect, const AnsiString& text, TAlignment alignment,
                      TTextLayout layout, bool accelerators);
    int TextWidth(const AnsiString& text);
    int TextHeight(const AnsiString& text);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void DrawFocusRect(const TRect& rect);
    // Copies `sourceRect` of an image's canvas onto `destRect` of this one (plain source copy;
    // stretched when the sizes differ).
    void CopyRect(const TRect& destRect, TCanvas* source, const TRect& sourceRect);
    // Draws an image with its alpha channel.
    void DrawImage(int x, int y, const QImage& image);
    TColor Pixel(int x, int y) const;

    // Binds the canvas to a control's painter while it paints.
    void BeginPaint(QPainter* painter) { painter_ = painter; }
    void EndPaint() { painter_ = nullptr; }
    bool Active() const { return painter_ || image_; }

private:
    template <class Fn> void WithPainter(Fn&& draw);
    template <class Fn> void WithImagePainter(Fn&& draw);
    void SetupText(QPainter& painter);

    QPainter* painter_ = nullptr;
    QImage* image_ = nullptr;
    TBrush brush_;
    TPen pen_;
    TFont font_;
    TPoint penPos_;
};
