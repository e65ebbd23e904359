#include "framework/KwLinkUrl.h"

#include "base/GbkBytes.h"
#include "base/IntSyntax.h"
#include "platform/core/Gbk.h"

#include <cctype>
#include <string_view>

namespace {

constexpr std::string_view MailScheme = "mailto:";
constexpr std::string_view SubjectField = "?subject=";
// Characters that keep their meaning in a URL and so stay outside a query value.
constexpr std::string_view Reserved = ":/?#[]@!$&'()*+,;=";

bool IsUnreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

// "%" followed by two hexadecimal digits.
bool IsEscapeAt(std::string_view text, size_t i) {
    return text[i] == '%' && i + 2 < text.size() && quenlo::IsHexDigit(text[i + 1]) &&
           quenlo::IsHexDigit(text[i + 2]);
}

bool IsKeptUrlSyntax(std::string_view text, size_t i) {
    return Reserved.find(text[i]) != std::string_view::npos || IsEscapeAt(text, i);
}

// Percent-encodes every byte but the unreserved ones; with `keepUrlSyntax` also keeps the
// reserved characters and escapes already present.
std::string Encoded(std::string_view utf8, bool keepUrlSyntax) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (IsUnreserved(c) || (keepUrlSyntax && IsKeptUrlSyntax(utf8, i))) {
            out += char(c);
        } else {
            out += '%';
            out += Hex[c >> 4];
            out += Hex[c & 0xF];
        }
    }
    return out;
}

bool IsMailLink(std::string_view utf8) {
    return quenlo::SameUpperCased(utf8.substr(0, MailScheme.size()), MailScheme);
}

} // namespace

std::string LinkUrl(const std::string& hint) {
    const std::string utf8 = quenlo::GbkToUnicode(hint).toStdString();
    const size_t subject = utf8.find(SubjectField);
    if (!IsMailLink(utf8) || subject == std::string::npos)
        return Encoded(utf8, true);
    const size_t value = subject + SubjectField.size();
    return Encoded(std::string_view(utf8).substr(0, value), true) +
           Encoded(std::string_view(utf8).substr(value), false);
}
