#pragma once

#include "lookup/PhoneType.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Message lines of the phone lookup, GBK.
namespace quenlo {

// A message line: one of the constants below, or text made for one answer, so that the common
// answers carry their message without making a copy of it.
class PhoneMessage {
public:
    PhoneMessage() = default;
    PhoneMessage(std::string_view constant) : constant_(constant) {}
    PhoneMessage(std::string made) : made_(std::move(made)) {}

    std::string_view Text() const { return made_.empty() ? constant_ : std::string_view(made_); }
    bool Empty() const { return Text().empty(); }

private:
    std::string_view constant_;
    std::string made_;
};

// 不正确的电话号码：没有号码
inline constexpr std::string_view kPhoneNoDigits =
    "\xB2\xBB\xD5\xFD\xC8\xB7\xB5\xC4\xB5\xE7\xBB\xB0\xBA\xC5\xC2\xEB\xA3\xBA\xC3\xBB\xD3\xD0\xBA"
    "\xC5\xC2\xEB";
// 不正确的电话号码：只查中国号码（+86）
inline constexpr std::string_view kPhoneNotChinese =
    "\xB2\xBB\xD5\xFD\xC8\xB7\xB5\xC4\xB5\xE7\xBB\xB0\xBA\xC5\xC2\xEB\xA3\xBA\xD6\xBB\xB2\xE9\xD6"
    "\xD0\xB9\xFA\xBA\xC5\xC2\xEB\xA3\xA8+86\xA3\xA9";
// 不正确的电话号码：应以0、1、400、800、95或96开头
inline constexpr std::string_view kPhoneBadStart =
    "\xB2\xBB\xD5\xFD\xC8\xB7\xB5\xC4\xB5\xE7\xBB\xB0\xBA\xC5\xC2\xEB\xA3\xBA\xD3\xA6\xD2\xD4"
    "0\xA1\xA2"
    "1\xA1\xA2"
    "400\xA1\xA2"
    "800\xA1\xA2"
    "95\xBB\xF2"
    "96\xBF\xAA\xCD\xB7";
// 不正确的手机号：号段应在130至199之间
inline constexpr std::string_view kPhoneMobileRange =
    "\xB2\xBB\xD5\xFD\xC8\xB7\xB5\xC4\xCA\xD6\xBB\xFA\xBA\xC5\xA3\xBA\xBA\xC5\xB6\xCE\xD3\xA6\xD4"
    "\xDA"
    "130\xD6\xC1"
    "199\xD6\xAE\xBC\xE4";
// 不正确的固定电话：本地号码不能以0或1开头
inline constexpr std::string_view kPhoneLocalStart =
    "\xB2\xBB\xD5\xFD\xC8\xB7\xB5\xC4\xB9\xCC\xB6\xA8\xB5\xE7\xBB\xB0\xA3\xBA\xB1\xBE\xB5\xD8\xBA"
    "\xC5\xC2\xEB\xB2\xBB\xC4\xDC\xD2\xD4"
    "0\xBB\xF2"
    "1\xBF\xAA\xCD\xB7";
// 未找到指定的手机号段
inline constexpr std::string_view kPhoneUnknownSegment =
    "\xCE\xB4\xD5\xD2\xB5\xBD\xD6\xB8\xB6\xA8\xB5\xC4\xCA\xD6\xBB\xFA\xBA\xC5\xB6\xCE";
// 未找到指定的区号
inline constexpr std::string_view kPhoneUnknownAreaCode =
    "\xCE\xB4\xD5\xD2\xB5\xBD\xD6\xB8\xB6\xA8\xB5\xC4\xC7\xF8\xBA\xC5";

// 不正确的电话号码：不能含“X”, naming the character.
std::string PhoneBadCharacterMessage(std::string_view character);

// 不正确的<label>：应为<lengths>位，此号为<count>位. `lengths` is a bit set of the digit counts
// the kind of number has (bit n for n digits).
std::string PhoneLengthMessage(PhoneType type, std::uint32_t lengths, std::size_t count);

// 不正确的固定电话：区号后应为7至8位，此号为<count>位
std::string PhoneLocalLengthMessage(std::size_t count);

// 不正确的分机号：应为1至6位，此号为<count>位
std::string PhoneExtensionLengthMessage(std::size_t count);

// 来自覆盖文件第<line>行: the message of an answer that comes from the overlay file.
std::string PhoneOverlayMessage(std::size_t line);

} // namespace quenlo
