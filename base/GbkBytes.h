#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Byte-level rules of the GBK code page. A lead byte (0x81-0xFE) always takes the next byte with
// it, and that trail byte (0x40-0xFE) may look like an ASCII letter, "|" or "\", and a trail
// byte and the next lead byte may look like a third character:
//
//   "癮" = B0 61      the trail byte is 'a': upper-casing must not make it 'A' (B0 41 = "癆")
//   "眧" = B1 7C      the trail byte is '|', which is no bar
//   "北京" = B1 B1 BE A9      B1 BE in the middle is "本", which "北京" does not contain
//
// so upper-casing, comparing and searching walk the text character by character, never byte by
// byte. Letter case is ASCII only: names, keywords and settings compare with these functions.
namespace quenlo {

constexpr bool IsGbkLeadByte(unsigned char c) {
    return c >= 0x81 && c <= 0xFE;
}

// The ASCII character that the GBK full-width form `lead trail` stands for: "０" A3 B0 is '0',
// "Ｘ" A3 D8 'X', "－" A3 AD '-', the ideographic space A1 A1 ' '. Row A3 holds the full-width
// forms of 0x21-0x7E in their ASCII order, but for A3 A4 ("￥") and A3 FE ("￣"). 0 for any other
// pair.
constexpr char AsciiOfFullWidth(unsigned char lead, unsigned char trail) {
    if (lead == 0xA1 && trail == 0xA1)
        return ' ';
    if (lead != 0xA3 || trail < 0xA1 || trail > 0xFD || trail == 0xA4)
        return 0;
    return static_cast<char>(trail - 0x80);
}

// The text upper-cased by the code page's rules: only single-byte ASCII letters change.
std::string UpperCaseGbk(std::string_view text);

// A hash of UpperCaseGbk(text), computed without building it.
std::uint32_t HashUpperCased(std::string_view text);

// UpperCaseGbk(a) == UpperCaseGbk(b), computed without building either: the two texts are the
// same but for the letter case of single-byte ASCII letters.
bool SameUpperCased(std::string_view a, std::string_view b);

// Where `text` first occurs in `value` starting on a character boundary of `value`, or npos.
// An empty text occurs at 0.
std::size_t FindAtCharBoundary(std::string_view value, std::string_view text);

inline bool ContainsAtCharBoundary(std::string_view value, std::string_view text) {
    return FindAtCharBoundary(value, text) != std::string_view::npos;
}

} // namespace quenlo
