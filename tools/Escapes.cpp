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
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!needsEscape(c))
            continue;
        out.append(text, plain, i - plain);
        escape(c);
        plain = i + 1;
    }
    out.append(text, plain);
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
