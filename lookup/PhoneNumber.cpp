#include "lookup/PhoneNumber.h"

#include "lookup/PhoneMessages.h"

namespace quenlo {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

PhoneNumber Invalid(std::string_view problem) {
    return {PhoneNumberKind::Invalid, {}, problem};
}

// 11 digits or the first 7, with a segment of 130 to 199.
PhoneNumber Mobile(std::string digits) {
    if (digits.size() != 7 && digits.size() != 11)
        return Invalid(kPhoneMobileLength);
    if (digits[1] < '3')
        return Invalid(kPhoneMobileRange);
    return {PhoneNumberKind::Mobile, std::move(digits), {}};
}

// "0", an area code of 2 or 3 digits and a local number of 7 or 8.
PhoneNumber Landline(std::string digits) {
    if (digits.size() < 10 || digits.size() > 12)
        return Invalid(kPhoneLandlineLength);
    return {PhoneNumberKind::Landline, std::move(digits), {}};
}

// The national number after a country code: mobile if it starts 13 to 19, else an area code
// without (or with) its leading 0.
PhoneNumber FromInternational(std::string digits) {
    if (digits.empty())
        return Invalid(kPhoneNoDigits);
    if (digits.size() >= 2 && digits[0] == '1' && digits[1] >= '3')
        return Mobile(std::move(digits));
    if (digits[0] != '0')
        digits.insert(0, 1, '0');
    return Landline(std::move(digits));
}

PhoneNumber FromNational(std::string digits) {
    if (digits[0] == '1')
        return Mobile(std::move(digits));
    if (digits[0] == '0')
        return Landline(std::move(digits));
    return Invalid(kPhoneBadStart);
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

} // namespace

PhoneNumber ReadPhoneNumber(std::string_view text) {
    std::string digits;
    bool plus = false;
    for (const char c : text) {
        if (IsDigit(c))
            digits.push_back(c);
        else if (c == '+' && digits.empty() && !plus)
            plus = true;
        else if (c != ' ' && c != '-')
            return Invalid(kPhoneBadCharacter);
    }
    if (digits.empty())
        return Invalid(kPhoneNoDigits);
    if (plus && !StartsWith(digits, "86"))
        return Invalid(kPhoneNotChinese);
    if (plus || StartsWith(digits, "86"))
        return FromInternational(digits.substr(2));
    if (StartsWith(digits, "0086"))
        return FromInternational(digits.substr(4));
    return FromNational(std::move(digits));
}

} // namespace quenlo
