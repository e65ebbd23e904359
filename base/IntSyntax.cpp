#include "base/IntSyntax.h"

#include "base/Exceptions.h"

namespace quenlo {
namespace {

// The hex digits after a hex prefix, or nullopt when `text` has no hex prefix.
std::optional<std::string_view> AfterHexPrefix(std::string_view text) {
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X'))
        return text.substr(1);
    if (text.starts_with("0x") || text.starts_with("0X"))
        return text.substr(2);
    return std::nullopt;
}

} // namespace

std::optional<std::int32_t> TryStrToInt(std::string_view text) {
    const auto start = text.find_first_not_of(' ');
    text.remove_prefix(start == std::string_view::npos ? text.size() : start);

    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);

    std::optional<std::uint32_t> bits;
    if (const auto hexDigits = AfterHexPrefix(text))
        bits = ReadMagnitude(*hexDigits, 16, kMaxBitPattern);
    else
        bits = ReadMagnitude(text, 10, negative ? kMaxNegativeMagnitude : kMaxPositiveMagnitude);
    if (!bits)
        return std::nullopt;

    // Negation in unsigned arithmetic: wraps like the 32-bit pattern it stands for.
    const std::uint32_t pattern = negative ? 0u - *bits : *bits;
    return static_cast<std::int32_t>(pattern);
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::optional<std::uint32_t> ReadMagnitude(std::string_view digits, unsigned radix,
                                           std::uint64_t limit) {
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0 || static_cast<unsigned>(digit) >= radix)
            return std::nullopt;
        value = value * radix + static_cast<std::uint64_t>(digit);
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

std::int32_t StrToIntDef(std::string_view text, std::int32_t fallback) {
    return TryStrToInt(text).value_or(fallback);
}

std::int32_t StrToInt(std::string_view text) {
    if (const auto value = TryStrToInt(text))
        return *value;
    throw EConvertError(text);
}

} // namespace quenlo
