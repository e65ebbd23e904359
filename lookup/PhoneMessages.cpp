#include "lookup/PhoneMessages.h"

#include <bit>

namespace quenlo {
namespace {

constexpr std::string_view kIncorrect = "\xB2\xBB\xD5\xFD\xC8\xB7\xB5\xC4"; // 不正确的
constexpr std::string_view kShouldBe = "\xA3\xBA\xD3\xA6\xCE\xAA";          // ：应为
constexpr std::string_view kDigitsThisHas =
    "\xCE\xBB\xA3\xAC\xB4\xCB\xBA\xC5\xCE\xAA";  // 位，此号为
constexpr std::string_view kDigits = "\xCE\xBB"; // 位
constexpr std::string_view kTo = "\xD6\xC1";     // 至
constexpr std::string_view kOr = "\xBB\xF2";     // 或
// 手机号码, in messages, where the list shows 手机
constexpr std::string_view kMobileNumber = "\xCA\xD6\xBB\xFA\xBA\xC5\xC2\xEB";

std::string Counted(std::string message, std::size_t count) {
    message += std::to_string(count);
    message += kDigits;
    return message;
}

// "7或11", "8至20", "13": the digit counts of a bit set.
std::string LengthsText(std::uint32_t lengths) {
    const int lowest = std::countr_zero(lengths);
    const int highest = 31 - std::countl_zero(lengths);
    if (lowest == highest)
        return std::to_string(lowest);
    const bool range = std::popcount(lengths) == highest - lowest + 1;
    return std::to_string(lowest) + std::string(range ? kTo : kOr) + std::to_string(highest);
}

} // namespace

std::string PhoneBadCharacterMessage(std::string_view character) {
    // 不正确的电话号码：不能含“
    std::string message = "\xB2\xBB\xD5\xFD\xC8\xB7\xB5\xC4\xB5\xE7\xBB\xB0\xBA\xC5\xC2\xEB\xA3\xBA"
                          "\xB2\xBB\xC4\xDC\xBA\xAC\xA1\xB0";
    message += character;
    message += "\xA1\xB1"; // ”
    return message;
}

std::string PhoneLengthMessage(PhoneType type, std::uint32_t lengths, std::size_t count) {
    std::string message(kIncorrect);
    message += type == PhoneType::Mobile ? kMobileNumber : PhoneTypeLabel(type);
    message += kShouldBe;
    message += LengthsText(lengths);
    message += kDigitsThisHas;
    return Counted(std::move(message), count);
}

std::string PhoneLocalLengthMessage(std::size_t count) {
    // 不正确的固定电话：区号后应为7至8位，此号为
    return Counted("\xB2\xBB\xD5\xFD\xC8\xB7\xB5\xC4\xB9\xCC\xB6\xA8\xB5\xE7\xBB\xB0\xA3\xBA\xC7"
                   "\xF8\xBA\xC5\xBA\xF3\xD3\xA6\xCE\xAA"
                   "7\xD6\xC1"
                   "8\xCE\xBB\xA3\xAC\xB4\xCB\xBA\xC5\xCE\xAA",
                   count);
}

std::string PhoneExtensionLengthMessage(std::size_t count) {
    // 不正确的分机号：应为1至6位，此号为
    return Counted("\xB2\xBB\xD5\xFD\xC8\xB7\xB5\xC4\xB7\xD6\xBB\xFA\xBA\xC5\xA3\xBA\xD3\xA6\xCE"
                   "\xAA"
                   "1\xD6\xC1"
                   "6\xCE\xBB\xA3\xAC\xB4\xCB\xBA\xC5\xCE\xAA",
                   count);
}

std::string PhoneOverlayMessage(std::size_t line) {
    std::string message =
        "\xC0\xB4\xD7\xD4\xB8\xB2\xB8\xC7\xCE\xC4\xBC\xFE\xB5\xDA"; // 来自覆盖文件第
    message += std::to_string(line);
    message += "\xD0\xD0"; // 行
    return message;
}

} // namespace quenlo
