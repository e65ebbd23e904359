#include "server/RequestTarget.h"

#include "base/IntSyntax.h"

namespace quenlo {
namespace {

// Percent-decodes a form-encoded value; nothing where a "%" is not followed by two hex digits.
std::optional<std::string> FormDecoded(std::string_view encoded) {
    std::string decoded;
    decoded.reserve(encoded.size());
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        const char c = encoded[i];
        if (c == '+') {
            decoded += ' ';
        } else if (c != '%') {
            decoded += c;
        } else {
            const int high = i + 2 < encoded.size() ? HexDigitValue(encoded[i + 1]) : -1;
            const int low = high >= 0 ? HexDigitValue(encoded[i + 2]) : -1;
            if (low < 0)
                return std::nullopt;
            decoded += static_cast<char>(high << 4 | low);
            i += 2;
        }
    }
    return decoded;
}

} // namespace

RequestTarget SplitTarget(std::string_view target) {
    const std::size_t mark = target.find('?');
    if (mark == std::string_view::npos)
        return {target, {}};
    return {target.substr(0, mark), target.substr(mark + 1)};
}

QueryParameter FindQueryParameter(std::string_view query, std::string_view name) {
    while (!query.empty()) {
        const std::size_t end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        query = end == std::string_view::npos ? std::string_view{} : query.substr(end + 1);
        const std::size_t equals = pair.find('=');
        if (pair.substr(0, equals) != name)
            continue;
        const std::string_view encoded =
            equals == std::string_view::npos ? std::string_view{} : pair.substr(equals + 1);
        std::optional<std::string> value = FormDecoded(encoded);
        if (!value)
            return {QueryParameter::Result::BadEscape, {}};
        return {QueryParameter::Result::Found, std::move(*value)};
    }
    return {};
}

} // namespace quenlo
