#include "tools/Escapes.h"

#include <array>

namespace quenlo {
namespace {

bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

void AppendHex(std::string& out, unsigned char c) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    out += kDigits[c >> 4];
    out += kDigits[c & 0xF];
}

// \t \n \r for the three line-breaking characters, `other` followed by two hex digits for the
// rest of the control characters.
void AppendControl(std::string& out, unsigned char c, std::string_view other) {
    switch (c) {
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
        out += other;
        AppendHex(out, c);
    }
}

template <class NeedsEscape, class Escape>
void AppendEscaped(std::string& out, std::string_view text, NeedsEscape needsEscape,
                   Escape escape) {
    const char* plain = text.data();
    const char* const end = plain + text.size();
    for (const char* p = plain; p != end; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (!needsEscape(c))
            continue;
        out.append(plain, p);
        escape(c);
        plain = p + 1;
    }
    out.append(plain, end);
}

} // namespace

void AppendListText(std::string& out, std::string_view text) {
    AppendEscaped(out, text, IsControl, [&](unsigned char c) { AppendControl(out, c, "\\x"); });
}

void AppendTsvField(std::string& out, std::string_view text) {
    AppendEscaped(
        out, text, [](unsigned char c) { return IsControl(c) || c == '\\'; },
        [&](unsigned char c) {
            if (c == '\\')
                out += "\\\\";
            else
                AppendControl(out, c, "\\x");
        });
}

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    AppendEscaped(
        out, text, [](unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; },
        [&](unsigned char c) {
            switch (c) {
            case '"':
                out += "\\\"";
                return;
            case '\\':
                out += "\\\\";
                return;
            case '\b':
                out += "\\b";
                return;
            case '\f':
                out += "\\f";
                return;
            default:
                AppendControl(out, c, "\\u00");
            }
        });
    out += '"';
}

} // namespace quenlo
