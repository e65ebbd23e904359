#include "lookup/PhoneNumber.h"

#include "lookup/PhoneMessages.h"

#include <algorithm>
#include <array>

namespace quenlo {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The digits of a typed number, without separators. The first kKept are kept; a longer number
// fails every length check, which reads `count`.
struct Digits {
    static constexpr std::size_t kKept = 16;
    std::array<char, kKept> kept{};
    std::size_t count = 0;

    void Add(char c) {
        if (count < kKept)
            kept[count] = c;
        ++count;
    }
    // The kept digits from `from` on.
    std::string_view From(std::size_t from) const {
        return std::string_view(kept.data(), std::min(count, kKept)).substr(from);
    }
    bool StartsWith(std::string_view prefix) const { return From(0).starts_with(prefix); }
};

PhoneNumber Invalid(std::string_view problem) {
    return {PhoneNumberKind::Invalid, {}, problem};
}

// 11 digits or the first 7, with a segment of 130 to 199.
PhoneNumber Mobile(std::string_view digits, std::size_t length) {
    if (length != 7 && length != 11)
        return Invalid(kPhoneMobileLength);
    if (digits[1] < '3')
        return Invalid(kPhoneMobileRange);
    return {PhoneNumberKind::Mobile, std::string(digits), {}};
}

// "0", an area code of 2 or 3 digits and a local number of 7 or 8. `zero` is the "0" that a
// number written after a country code leaves out, or empty.
PhoneNumber Landline(std::string_view zero, std::string_view digits, std::size_t length) {
    length += zero.size();
    if (length < 10 || length > 12)
        return Invalid(kPhoneLandlineLength);
    std::string all(zero);
    all += digits;
    return {PhoneNumberKind::Landline, std::move(all), {}};
}

// The national number after a country code of `skip` digits: mobile if it starts 13 to 19,
// else an area code without (or with) its leading 0.
PhoneNumber FromInternational(const Digits& digits, std::size_t skip) {
    const std::size_t length = digits.count - skip;
    const std::string_view national = digits.From(skip);
    if (length == 0)
        return Invalid(kPhoneNoDigits);
    if (length >= 2 && national[0] == '1' && national[1] >= '3')
        return Mobile(national, length);
    return Landline(national[0] == '0' ? "" : "0", national, length);
}

PhoneNumber FromNational(const Digits& digits) {
    const std::string_view national = digits.From(0);
    if (national[0] == '1')
        return Mobile(national, digits.count);
    if (national[0] == '0')
        return Landline("", national, digits.count);
    return Invalid(kPhoneBadStart);
}

} // namespace

PhoneNumber ReadPhoneNumber(std::string_view text) {
    Digits digits;
    bool plus = false;
    for (const char c : text) {
        if (IsDigit(c))
            digits.Add(c);
        else if (c == '+' && digits.count == 0 && !plus)
            plus = true;
        else if (c != ' ' && c != '-')
            return Invalid(kPhoneBadCharacter);
    }
    if (digits.count == 0)
        return Invalid(kPhoneNoDigits);
    if (plus && !digits.StartsWith("86"))
        return Invalid(kPhoneNotChinese);
    if (plus || digits.StartsWith("86"))
        return FromInternational(digits, 2);
    if (digits.StartsWith("0086"))
        return FromInternational(digits, 4);
    return FromNational(digits);
}

} // namespace quenlo
