#pragma once

#include "platform/graphics/Colors.h"
#include "platform/system/Types.h"

#include <QFont>
#include <QObject>

#include <functional>

// Character sets by their Windows numbers; only the default one matters here.
constexpr int ANSI_CHARSET = 0;
constexpr int DEFAULT_CHARSET = 1;
constexpr int GB2312_CHARSET = 134;

// A font as the VCL describes it. Height < 0 is the character height in pixels (the size the
// layouts are made for); Height > 0 the cell height. Size is in points at 96 pixels per inch.
class TFont : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(AnsiString Name READ Name WRITE SetName)
    Q_PROPERTY(Vcl::TFontStyles Style READ Style WRITE SetStyle)
    Q_PROPERTY(int Charset READ Charset WRITE SetCharset)
    Q_PROPERTY(int Size READ Size WRITE SetSize)

public:
    static constexpr int PixelsPerInch = 96;
    // Heights beyond this are taken as this.
    static constexpr int MaxPixelHeight = 4096;

    TFont();

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    int Height() const { return height_; }
    void SetHeight(int height);
    const AnsiString& Name() const { return name_; }
    void SetName(const AnsiString& name);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles style);
    int Charset() const { return charset_; }
    void SetCharset(int charset);
    int Size() const;
    void SetSize(int points);

    // Copies every attribute; one change notification when anything differed.
    void Assign(const TFont& source);
    bool SameAs(const TFont& other) const;

    // The font to draw with; the pixel size comes from Height, the family from Name, where
    // "宋体" (or "SimSun") is the font that stands in for it on this platform.
    QFont ToQFont() const;
    // Character height in pixels, as layouts count it.
    int PixelHeight() const;

    // Called after every change.
    std::function<void()> OnChange;

private:
    void Changed();

    TColor color_;
    int height_;
    AnsiString name_;
    QString family_; // resolved from name_ once, when the name is set
    TFontStyles style_;
    int charset_ = DEFAULT_CHARSET;
};
