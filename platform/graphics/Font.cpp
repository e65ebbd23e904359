#include "platform/graphics/Font.h"

#include "platform/core/Gbk.h"

#include <algorithm>
#include <cstdlib>

namespace {

const AnsiString defaultFontName = "\xCB\xCE\xCC\xE5"; // "宋体" in GBK

// The framework's font "宋体" (SimSun) is not on this platform. This font stands in: at 12 pixels
// its CJK glyphs are 12 pixels wide and its digits 6, the metrics the layouts rely on. Asking Qt
// for it by its real name spares a failed match and a fontconfig fallback search per font.
const QString simSunStandIn = QStringLiteral("WenQuanYi Zen Hei Mono");

QString FamilyFor(const AnsiString& name) {
    if (name == defaultFontName || name == "SimSun")
        return simSunStandIn;
    return quenlo::GbkToUnicode(name);
}

} // namespace

TFont::TFont()
    : color_(clWindowText), height_(-12), name_(defaultFontName), family_(FamilyFor(name_)) {}

void TFont::SetColor(TColor color) {
    if (color == color_)
        return;
    color_ = color;
    Changed();
}

void TFont::SetHeight(int height) {
    height = std::clamp(height, -MaxPixelHeight, MaxPixelHeight);
    if (height == height_)
        return;
    height_ = height;
    Changed();
}

void TFont::SetName(const AnsiString& name) {
    if (name == name_)
        return;
    name_ = name;
    family_ = FamilyFor(name);
    Changed();
}

void TFont::SetStyle(TFontStyles style) {
    if (style == style_)
        return;
    style_ = style;
    Changed();
}

void TFont::SetCharset(int charset) {
    if (charset == charset_)
        return;
    charset_ = charset;
    Changed();
}

int TFont::Size() const {
    // Points from pixels, rounded as the VCL rounds (MulDiv).
    const int pixels = std::abs(height_);
    const int points = (pixels * 72 + PixelsPerInch / 2) / PixelsPerInch;
    return height_ < 0 ? points : -points;
}

void TFont::SetSize(int points) {
    points = std::clamp(points, -MaxPixelHeight, MaxPixelHeight);
    SetHeight(-(points * PixelsPerInch + 36) / 72);
}

void TFont::Assign(const TFont& source) {
    if (SameAs(source))
        return;
    color_ = source.color_;
    height_ = source.height_;
    name_ = source.name_;
    family_ = source.family_;
    style_ = source.style_;
    charset_ = source.charset_;
    Changed();
}

bool TFont::SameAs(const TFont& other) const {
    return color_ == other.color_ && height_ == other.height_ && name_ == other.name_ &&
           style_ == other.style_ && charset_ == other.charset_;
}

int TFont::PixelHeight() const {
    return height_ < 0 ? -height_ : height_;
}

QFont TFont::ToQFont() const {
    QFont font(family_);
    font.setPixelSize(std::max(1, PixelHeight()));
    font.setBold(style_.testFlag(fsBold));
    font.setItalic(style_.testFlag(fsItalic));
    font.setUnderline(style_.testFlag(fsUnderline));
    font.setStrikeOut(style_.testFlag(fsStrikeOut));
    return font;
}

void TFont::Changed() {
    if (OnChange)
        OnChange();
}
