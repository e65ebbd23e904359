#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quenlo {

// The platform's integer syntax, the one the Find command uses on its input:
//
//   [spaces] [+|-] ( decimal digits | ($ | x | X | 0x | 0X) hex digits )
//
// - only leading spaces (0x20) are skipped; nothing may follow the last digit;
// - a decimal value must lie in -2147483648 .. 2147483647 once the sign is applied;
// - a hex value must fit in 32 bits; above 7FFFFFFF it is the negative number with that bit
//   pattern ("$FFFFFFFF" is -1), and a "-" then negates it;
// - an empty text, or a sign or hex prefix without a digit after it, fails.
std::optional<std::int32_t> TryStrToInt(std::string_view text);

// TryStrToInt, or `fallback` when the text breaks a rule.
std::int32_t StrToIntDef(std::string_view text, std::int32_t fallback);

// TryStrToInt, or EConvertError ("'%s' is not a valid integer value") when the text breaks a rule.
std::int32_t StrToInt(std::string_view text);

// The value of a hexadecimal digit (0-9, A-F, a-f), or -1 for any other character.
int HexDigitValue(char c);

inline bool IsHexDigit(char c) {
    return HexDigitValue(c) >= 0;
}

// The largest magnitudes a 32-bit integer takes: a positive decimal value, a negative one, and
// a value written as its bit pattern (hexadecimal).
inline constexpr std::uint64_t kMaxPositiveMagnitude = 0x7FFFFFFFu;
inline constexpr std::uint64_t kMaxNegativeMagnitude = 0x80000000u;
inline constexpr std::uint64_t kMaxBitPattern = 0xFFFFFFFFu;

// The number that `digits` spell in `radix` (10 or 16), or nullopt when there are none, one is
// no digit of the radix, or the number passes `limit`.
std::optional<std::uint32_t> ReadMagnitude(std::string_view digits, unsigned radix,
                                           std::uint64_t limit);

} // namespace quenlo
