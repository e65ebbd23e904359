#include "query/Escapes.h"

#include <array>
#include <initializer_list>

namespace quenlo {
namespace {

// The control character that starts at `p`, if any: its code point and its length in bytes.
struct Control {
    char32_t Point = 0;
    std::size_t Bytes = 0;
};

Control ControlAt(const char* p, const char* end) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(p[i]); };
    if (byte(0) < 0x20 || byte(0) == 0x7F)
        return {byte(0), 1};
    if (byte(0) == 0xC2 && end - p >= 2 && byte(1) >= 0x80 && byte(1) <= 0x9F)
        return {byte(1), 2};
    if (byte(0) == 0xE2 && end - p >= 3 && byte(1) == 0x80 && (byte(2) == 0xA8 || byte(2) == 0xA9))
        return {0x2000u | (byte(2) & 0x3Fu), 3};
    return {};
}

// The bytes that may need an escape: the control characters' first bytes, the backslash and the
// double quote. One look each, as most text needs none.
constexpr std::array<bool, 256> kMayNeedEscape = [] {
    std::array<bool, 256> may{};
    for (std::size_t c = 0; c < 0x20; ++c)
        may[c] = true;
    for (const int c : {0x7F, 0xC2, 0xE2, int{'\\'}, int{'"'}})
        may[static_cast<std::size_t>(c)] = true;
    return may;
}();

void AppendHex(std::string& out, char32_t point, int digits) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += kDigits[(point >> shift) & 0xF];
}

// Copies `text`, passing every control character to escapeControl(point) and every byte of
// `specials` (a backslash or a double quote) to escapeSpecial(byte).
template <class EscapeControl, class EscapeSpecial>
void AppendEscaped(std::string& out, std::string_view text, std::string_view specials,
                   EscapeControl escapeControl, EscapeSpecial escapeSpecial) {
    const char* plain = text.data();
    const char* const end = plain + text.size();
    for (const char* p = plain; p != end;) {
        const auto c = static_cast<unsigned char>(*p);
        if (!kMayNeedEscape[c]) {
            ++p;
            continue;
        }
        const Control control = ControlAt(p, end);
        const bool special = control.Bytes == 0 && specials.find(*p) != std::string_view::npos;
        if (control.Bytes == 0 && !special) {
            ++p;
            continue;
        }
        out.append(plain, static_cast<std::size_t>(p - plain));
        if (special)
            escapeSpecial(*p);
        else
            escapeControl(control.Point);
        p += special ? 1 : control.Bytes;
        plain = p;
    }
    out.append(plain, static_cast<std::size_t>(end - plain));
}

void AppendBackslashed(std::string& out, char c) {
    out += '\\';
    out += c;
}

// The controls written as a backslash and a letter: pairs of the character and its letter.
constexpr std::string_view kTextLetters = "\tt\nn\rr";
constexpr std::string_view kJsonLetters = "\tt\nn\rr\bb\ff";

bool AppendLetterEscape(std::string& out, char32_t point, std::string_view letters) {
    for (std::size_t i = 0; i < letters.size(); i += 2) {
        if (static_cast<unsigned char>(letters[i]) == point) {
            AppendBackslashed(out, letters[i + 1]);
            return true;
        }
    }
    return false;
}

// \t \n \r, \xHH up to U+00FF, \uHHHH above.
void AppendTextControl(std::string& out, char32_t point) {
    if (AppendLetterEscape(out, point, kTextLetters))
        return;
    out += point <= 0xFF ? "\\x" : "\\u";
    AppendHex(out, point, point <= 0xFF ? 2 : 4);
}

// \b \f \t \n \r, \uHHHH for the others.
void AppendJsonControl(std::string& out, char32_t point) {
    if (AppendLetterEscape(out, point, kJsonLetters))
        return;
    out += "\\u";
    AppendHex(out, point, 4);
}

} // namespace

void AppendListText(std::string& out, std::string_view text) {
    AppendEscaped(
        out, text, {}, [&](char32_t point) { AppendTextControl(out, point); }, [](char) {});
}

void AppendTsvField(std::string& out, std::string_view text) {
    AppendEscaped(
        out, text, "\\\"", [&](char32_t point) { AppendTextControl(out, point); },
        [&](char c) { AppendBackslashed(out, c); });
}

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    AppendEscaped(
        out, text, "\\\"", [&](char32_t point) { AppendJsonControl(out, point); },
        [&](char c) { AppendBackslashed(out, c); });
    out += '"';
}

void AppendCsvField(std::string& out, std::string_view text) {
    const bool formula =
        !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
    if (!formula && text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += text;
        return;
    }
    out += formula ? "\"'" : "\"";
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace quenlo
