// The phone-number reader on any written form, and the overlay reader on any file. The input is a
// mode byte (even: a number, odd: an overlay file), then the text.
#include "lookup/PhoneNumber.h"
#include "lookup/PhoneOverlay.h"
#include "tests/fuzz/FuzzCheck.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

namespace {

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A number is digits of a length the plan allows, with its area code inside it; a refused one
// says why and nothing else.
void CheckNumber(std::string_view text) {
    const quenlo::PhoneNumber number = quenlo::ReadPhoneNumber(text);
    if (number.Type == quenlo::PhoneType::Invalid) {
        FuzzCheck(!number.Problem.Empty() && number.Digits.empty(), "a reason and no digits");
        return;
    }
    FuzzCheck(number.Problem.Empty(), "no reason");
    FuzzCheck(AllDigits(number.Digits) && number.Digits.size() >= 3 && number.Digits.size() <= 20,
              "3 to 20 digits");
    FuzzCheck(AllDigits(number.Extension) && number.Extension.size() <= 6, "extension");
    if (number.Type == quenlo::PhoneType::Landline) {
        FuzzCheck(number.Digits[0] == '0' && number.AreaCodeLength >= 3 &&
                      number.AreaCodeLength <= 4,
                  "an area code");
        const char local = number.Digits[number.AreaCodeLength];
        FuzzCheck(local != '0' && local != '1', "a local number not starting with 0 or 1");
    }
    FuzzCheck(number.AreaCodeLength < number.Digits.size(), "digits after the area code");
}

// Every field is taken as it stands; an overlay that reads finds each of its segments.
void CheckOverlay(std::string_view text) {
    std::istringstream in{std::string(text)};
    const auto read = quenlo::PhoneOverlay::Read(in, [](std::string_view utf8, std::string& gbk) {
        gbk.assign(utf8);
        return true;
    });
    if (const auto* error = std::get_if<quenlo::OverlayError>(&read)) {
        FuzzCheck(error->Line >= 1, "a line number");
        return;
    }
    const quenlo::PhoneOverlay& overlay = std::get<quenlo::PhoneOverlay>(read);
    for (const std::int32_t segment : overlay.Segments())
        FuzzCheck(overlay.FindMobile(segment) != nullptr, "every segment is found");
    for (const std::string_view code : overlay.AreaCodes())
        FuzzCheck(!overlay.FindLandline(code).empty(), "every area code is found");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0)
        CheckNumber(text);
    else
        CheckOverlay(text);
    return 0;
}
