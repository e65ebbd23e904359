#include "lookup/PhoneNumber.h"

#include "lookup/PhoneMessages.h"
#include "lookup/PhoneWrittenForm.h"

#include <array>
#include <cstdint>

namespace quenlo {
namespace {

constexpr std::string_view kChinaMobile = "\xD2\xC6\xB6\xAF";  // 移动
constexpr std::string_view kChinaUnicom = "\xC1\xAA\xCD\xA8";  // 联通
constexpr std::string_view kChinaTelecom = "\xB5\xE7\xD0\xC5"; // 电信
constexpr std::string_view kBroadnet = "\xB9\xE3\xB5\xE7";     // 广电

constexpr std::uint32_t Lengths(std::size_t from, std::size_t to) {
    std::uint32_t set = 0;
    for (std::size_t n = from; n <= to; ++n)
        set |= std::uint32_t{1} << n;
    return set;
}

constexpr std::uint32_t kMobileLengths = Lengths(7, 7) | Lengths(11, 11);
constexpr std::size_t kMaxExtension = 6;

// A block of the national numbering plan (MIIT 电信网编号计划, 2017, with its later allocations):
// the numbers that start with `prefix` and have one of `lengths` digits.
struct PlanBlock {
    std::string_view Prefix;
    std::uint32_t Lengths;
    PhoneType Type;
    std::string_view Carrier;
};

// Numbers not starting with 0, longer prefixes before the shorter ones they begin with. A
// number is the first block whose prefix and length it has.
constexpr std::array<PlanBlock, 31> kPlan{{
    {"110", Lengths(3, 3), PhoneType::Emergency, {}}, // police
    {"119", Lengths(3, 3), PhoneType::Emergency, {}}, // fire
    {"120", Lengths(3, 3), PhoneType::Emergency, {}}, // ambulance
    {"122", Lengths(3, 3), PhoneType::Emergency, {}}, // traffic accidents
    // The carriers' own customer service.
    {"10086", Lengths(5, 5), PhoneType::Service, kChinaMobile},
    {"10010", Lengths(5, 5), PhoneType::Service, kChinaUnicom},
    {"10000", Lengths(5, 5), PhoneType::Service, kChinaTelecom},
    {"10099", Lengths(5, 5), PhoneType::Service, kBroadnet},
    // 13-digit data-only numbers inside the 106 range, then the text-message service numbers.
    {"10646", Lengths(13, 13), PhoneType::Iot, kChinaUnicom},
    {"10647", Lengths(13, 13), PhoneType::Iot, kChinaMobile},
    {"10648", Lengths(13, 13), PhoneType::Iot, kChinaMobile},
    {"10649", Lengths(13, 13), PhoneType::Iot, kChinaTelecom},
    {"106", Lengths(8, 20), PhoneType::Sms, {}},
    {"12", Lengths(5, 5), PhoneType::Hotline, {}}, // 12345, 12315, 12306 ...
    // Satellite mobile service, run by China Telecom.
    {"1349", kMobileLengths, PhoneType::Satellite, kChinaTelecom},
    {"1740", kMobileLengths, PhoneType::Satellite, kChinaTelecom},
    // 13-digit data-only numbers; 11-digit numbers of the same prefixes are mobile.
    {"1410", Lengths(13, 13), PhoneType::Iot, kChinaTelecom},
    {"1440", Lengths(13, 13), PhoneType::Iot, kChinaMobile},
    {"146", Lengths(13, 13), PhoneType::Iot, kChinaUnicom},
    {"148", Lengths(13, 13), PhoneType::Iot, kChinaMobile},
    {"13", kMobileLengths, PhoneType::Mobile, {}},
    {"14", kMobileLengths, PhoneType::Mobile, {}},
    {"15", kMobileLengths, PhoneType::Mobile, {}},
    {"16", kMobileLengths, PhoneType::Mobile, {}},
    {"17", kMobileLengths, PhoneType::Mobile, {}},
    {"18", kMobileLengths, PhoneType::Mobile, {}},
    {"19", kMobileLengths, PhoneType::Mobile, {}},
    {"400", Lengths(10, 10), PhoneType::SharedCost, {}},
    {"800", Lengths(10, 10), PhoneType::TollFree, {}},
    {"95", Lengths(5, 8), PhoneType::Service, {}}, // national service numbers
    {"96", Lengths(5, 8), PhoneType::Service, {}}, // local service numbers
}};

bool HasLength(std::uint32_t lengths, std::size_t count) {
    return count < 32 && (lengths >> count & 1) != 0;
}

PhoneNumber Invalid(PhoneMessage problem) {
    PhoneNumber number;
    number.Problem = std::move(problem);
    return number;
}

// Most numbers are mobile: 7 or 11 digits starting 13 to 19 outside the satellite blocks, which
// is what the plan's table says of them, without its walk.
bool IsPlainMobile(std::string_view digits, std::size_t count) {
    return (count == 11 || count == 7) && digits[0] == '1' && digits[1] >= '3' &&
           !digits.starts_with("1349") && !digits.starts_with("1740");
}

// The national number `digits` (of `count` digits, the first kKept of them kept) by the plan;
// not for numbers starting with 0.
PhoneNumber ByPlan(std::string_view digits, std::size_t count) {
    if (IsPlainMobile(digits, count))
        return {PhoneType::Mobile, std::string(digits), 0, {}, {}, {}};
    // The last block whose prefix the number has: the broadest, whose length the message names.
    const PlanBlock* near = nullptr;
    for (const PlanBlock& block : kPlan) {
        if (!digits.starts_with(block.Prefix))
            continue;
        if (HasLength(block.Lengths, count))
            return {block.Type, std::string(digits), 0, block.Carrier, {}, {}};
        near = &block;
    }
    // A mobile's length under another prefix (12012345678) is a mobile outside 13 to 19.
    if (digits.starts_with('1') && (near == nullptr || HasLength(kMobileLengths, count)))
        return Invalid(kPhoneMobileRange);
    if (near == nullptr)
        return Invalid(kPhoneBadStart);
    return Invalid(PhoneLengthMessage(near->Type, near->Lengths, count));
}

// "0", an area code and a local number; a local service number may follow the area code.
PhoneNumber Landline(std::string_view digits, std::size_t count) {
    if (digits.size() >= 2 && digits[1] == '0')
        return Invalid(kPhoneNotChinese); // 00: an international prefix
    const std::size_t codeLength =
        digits.size() >= 2 && (digits[1] == '1' || digits[1] == '2') ? 3 : 4;
    const std::size_t localCount = count > codeLength ? count - codeLength : 0;
    const std::string_view local = digits.substr(std::min(codeLength, digits.size()));
    if (!local.empty() && (local[0] == '1' || local[0] == '9')) {
        PhoneNumber service = ByPlan(local, localCount);
        const PhoneType type = service.Type;
        if (type == PhoneType::Hotline || type == PhoneType::Service ||
            type == PhoneType::Emergency) {
            service.Digits = std::string(digits);
            service.AreaCodeLength = codeLength;
            return service;
        }
    }
    if (localCount < 7 || localCount > 8)
        return Invalid(PhoneLocalLengthMessage(localCount));
    if (local[0] == '0' || local[0] == '1')
        return Invalid(kPhoneLocalStart);
    return {PhoneType::Landline, std::string(digits), codeLength, {}, {}, {}};
}

PhoneNumber National(std::string_view digits, std::size_t count) {
    return digits.starts_with('0') ? Landline(digits, count) : ByPlan(digits, count);
}

// The national number after a country code: an area code may leave out its 0.
PhoneNumber AfterCountryCode(std::string_view digits, std::size_t count) {
    if (count == 0)
        return Invalid(kPhoneNoDigits);
    if (digits.starts_with('0'))
        return Landline(digits, count);
    // After the country code 1 starts a mobile or another number of the plan, except 10: the
    // area code 010 without its 0.
    if (digits.starts_with('1') && !digits.starts_with("10"))
        return ByPlan(digits, count);
    if (!digits.starts_with('1'))
        if (PhoneNumber number = ByPlan(digits, count); number.Type != PhoneType::Invalid)
            return number;
    std::string withZero = "0";
    withZero += digits;
    return Landline(withZero, count + 1);
}

PhoneNumber FromForm(const PhoneWrittenForm& form) {
    if (!form.badCharacter.empty())
        return Invalid(PhoneBadCharacterMessage(form.badCharacter));
    if (form.count == 0)
        return Invalid(kPhoneNoDigits);
    if (form.hasExtension && (form.extensionCount == 0 || form.extensionCount > kMaxExtension))
        return Invalid(PhoneExtensionLengthMessage(form.extensionCount));
    const std::string_view digits = form.Digits();
    if (form.plus && !digits.starts_with("86"))
        return Invalid(kPhoneNotChinese);
    if (form.plus || digits.starts_with("86"))
        return AfterCountryCode(digits.substr(2), form.count - 2);
    if (digits.starts_with("0086"))
        return AfterCountryCode(digits.substr(4), form.count - 4);
    return National(digits, form.count);
}

} // namespace

PhoneNumber ReadPhoneNumber(std::string_view text) {
    const PhoneWrittenForm form = ReadPhoneWrittenForm(text);
    PhoneNumber number = FromForm(form);
    if (number.Type != PhoneType::Invalid)
        number.Extension = form.Extension();
    return number;
}

} // namespace quenlo
