#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace quenlo {

// The characters of a phone number as people write it, reduced to what the numbering plan reads:
// its digits, a leading plus and an extension. Text is GBK.
struct PhoneWrittenForm {
    static constexpr std::size_t kKept = 24;
    static constexpr std::size_t kExtensionKept = 8;

    // The digits, ASCII or full-width, without separators. The first kKept are kept; a longer
    // number fails every length check, which reads `count`.
    std::array<char, kKept> digits{};
    std::size_t count = 0;
    bool plus = false; // "+" or "＋" before the first digit
    // The digits after an extension mark (转, 分机, ext, x, #); `hasExtension` once a mark stood.
    std::array<char, kExtensionKept> extension{};
    std::size_t extensionCount = 0;
    bool hasExtension = false;
    // The first character (one or two bytes of the text) that no written number holds where it
    // stands; empty when every character was read.
    std::string_view badCharacter;

    std::string_view Digits() const { return {digits.data(), count < kKept ? count : kKept}; }
    std::string_view Extension() const {
        return {extension.data(),
                extensionCount < kExtensionKept ? extensionCount : kExtensionKept};
    }
};

// Reads a number written the ways address books, forms and spreadsheets write it:
//
//   手机：138 0013 8000      a leading label (手机, 电话, Tel, tel: ...) with ":" or "："
//   (+86)138.0013.8000      parentheses around the country code or the area code, dots, spaces
//   (0571)8888-8888         and dashes as separators, full-width digits, "＋" and spaces
//   021-66666666 转123      an extension after 转, 分机, ext, x or #
//
// Blanks (space, TAB, CR, LF, full-width space) at either end are dropped. Labels and extension
// marks are matched at character boundaries only, since a GBK trail byte can be an ASCII letter.
PhoneWrittenForm ReadPhoneWrittenForm(std::string_view text);

} // namespace quenlo
