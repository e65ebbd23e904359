#include "tools/Escapes.h"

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

bool MayStartControl(unsigned char c) {
    return c < 0x20 || c == 0x7F || c == 0xC2 || c == 0xE2;
}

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
        if (!MayStartControl(c) && c != '\\' && c != '"') {
            ++p;
            continue;
        }
        const Control control = ControlAt(p, end);
        const bool special = control.Bytes == 0 && specials.find(*p) != std::string_view::npos;
        if (control.Bytes == 0 && !special) {
            ++p;
            continue;
        }
        out.append(plain, p);
        if (special)
            escapeSpecial(*p);
        else
            escapeControl(control.Point);
        p += special ? 1 : control.Bytes;
        plain = p;
    }
    out.append(plain, end);
}

// \t \n \r, \xHH up to U+00FF, \uHHHH above.
void AppendTextControl(std::string& out, char32_t point) {
    switch (point) {
    case '\t':
        out += "\\t";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    default:
        out += point <= 0xFF ? "\\x" : "\\u";
        AppendHex(out, point, point <= 0xFF ? 2 : 4);
    }
}

void AppendJsonControl(std::string& out, char32_t point) {
    switch (point) {
    case '\b':
        out += "\\b";
        return;
    case '\f':
        out += "\\f";
        return;
    case '\t':
        out += "\\t";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    default:
        out += "\\u";
        AppendHex(out, point, 4);
    }
}

void AppendBackslashed(std::string& out, char c) {
    out += '\\';
    out += c;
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
