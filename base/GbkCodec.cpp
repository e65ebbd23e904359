#include "base/GbkCodec.h"

#include "base/GbkBytes.h"

#include <array>
#include <cstdint>
#include <optional>

namespace quenlo {
namespace {

constexpr unsigned char kFirstTrail = 0x40;
constexpr unsigned char kLastTrail = 0xFE;
constexpr int kTrailCount = kLastTrail - kFirstTrail + 1;

constexpr std::uint16_t kGbkCodePoints[][kTrailCount] = {
#include "base/GbkCodePoints.inc"
};

// The single bytes above ASCII that stand for a character of their own.
constexpr unsigned char kEuroByte = 0x80;
constexpr char32_t kEuro = 0x20AC;
constexpr unsigned char kLastByte = 0xFF;
constexpr char32_t kLastByteCodePoint = 0xF8F5;
constexpr char32_t kReplacement = 0xFFFD;

// The code point of the two-byte code, or 0 where `trail` is no trail byte.
char32_t CodePointOf(unsigned char lead, unsigned char trail) {
    if (trail < kFirstTrail || trail > kLastTrail)
        return 0;
    return kGbkCodePoints[lead - 0x81][trail - kFirstTrail];
}

// GBK of every character of the Basic Multilingual Plane: one byte (below 0x100) or the two
// bytes lead * 256 + trail; 0 where GBK has no form (U+0000 is its own byte, set aside).
class GbkOfCodePoint {
public:
    GbkOfCodePoint() {
        for (unsigned c = 1; c < 0x80; ++c)
            codes_[c] = static_cast<std::uint16_t>(c);
        codes_[kEuro] = kEuroByte;
        codes_[kLastByteCodePoint] = kLastByte;
        for (unsigned lead = 0x81; lead <= 0xFE; ++lead)
            for (unsigned trail = kFirstTrail; trail <= kLastTrail; ++trail)
                if (const char32_t point = CodePointOf(lead, trail))
                    codes_[point] = static_cast<std::uint16_t>(lead << 8 | trail);
    }

    // Appends the GBK form of `point`; false when GBK has none.
    bool Append(std::string& gbk, char32_t point) const {
        if (point == 0) {
            gbk += '\0';
            return true;
        }
        const std::uint16_t code = point < codes_.size() ? codes_[point] : 0;
        if (code == 0)
            return false;
        if (code > 0xFF)
            gbk += static_cast<char>(code >> 8);
        gbk += static_cast<char>(code & 0xFF);
        return true;
    }

private:
    std::array<std::uint16_t, 0x10000> codes_{};
};

void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | point >> 6);
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | point >> 12);
        out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | point >> 18);
        out += static_cast<char>(0x80 | (point >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// One step of reading UTF-8: the character at `at` and its length, or nothing and 1 where the
// byte at `at` starts no character. Overlong forms, surrogates and code points past U+10FFFF are
// not UTF-8.
struct Utf8Step {
    std::optional<char32_t> Point;
    std::size_t Length = 1;
};

Utf8Step ReadUtf8(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    if (first < 0x80)
        return {first, 1};
    std::size_t length;
    char32_t point;
    unsigned char low = 0x80, high = 0xBF; // the bounds of the second byte
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2, point = first & 0x1F;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3, point = first & 0x0F;
        low = first == 0xE0 ? 0xA0 : 0x80;
        high = first == 0xED ? 0x9F : 0xBF;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4, point = first & 0x07;
        low = first == 0xF0 ? 0x90 : 0x80;
        high = first == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {std::nullopt, 1};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (at + i >= text.size())
            return {std::nullopt, 1};
        const unsigned char next = byte(at + i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF))
            return {std::nullopt, 1};
        point = point << 6 | (next & 0x3F);
    }
    return {point, length};
}

const GbkOfCodePoint& GbkEncoder() {
    static const GbkOfCodePoint encoder;
    return encoder;
}

} // namespace

void AppendUtf8OfGbk(std::string& out, std::string_view gbk) {
    out.reserve(out.size() + gbk.size() * 3 / 2);
    for (std::size_t i = 0; i < gbk.size(); ++i) {
        const auto c = static_cast<unsigned char>(gbk[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c == kEuroByte) {
            AppendUtf8(out, kEuro);
        } else if (c == kLastByte) {
            AppendUtf8(out, kLastByteCodePoint);
        } else if (IsGbkLeadByte(c)) {
            if (i + 1 == gbk.size())
                break;
            const char32_t point = CodePointOf(c, static_cast<unsigned char>(gbk[i + 1]));
            AppendUtf8(out, point ? point : kReplacement);
            i += point ? 1 : 0;
        }
    }
}

GbkConversion Utf8ToGbk(std::string_view utf8, std::string& gbk) {
    const GbkOfCodePoint& encoder = GbkEncoder();
    std::string converted;
    converted.reserve(utf8.size());
    bool inGbk = true;
    for (std::size_t i = 0; i < utf8.size();) {
        const Utf8Step step = ReadUtf8(utf8, i);
        if (!step.Point)
            return GbkConversion::NotUtf8;
        // Past a character GBK cannot hold, only whether the rest is UTF-8 is left to learn.
        inGbk = inGbk && encoder.Append(converted, *step.Point);
        i += step.Length;
    }
    if (!inGbk)
        return GbkConversion::NotInGbk;
    gbk = std::move(converted);
    return GbkConversion::Done;
}

bool IsUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const Utf8Step step = ReadUtf8(bytes, i);
        if (!step.Point)
            return false;
        i += step.Length;
    }
    return true;
}

std::string ValidUtf8(std::string_view bytes) {
    std::string valid;
    valid.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const Utf8Step step = ReadUtf8(bytes, i);
        if (step.Point)
            valid.append(bytes.substr(i, step.Length));
        else
            AppendUtf8(valid, kReplacement);
        i += step.Length;
    }
    return valid;
}

} // namespace quenlo
