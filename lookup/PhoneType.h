#pragma once

#include <string_view>

namespace quenlo {

// What kind of number of the national numbering plan a phone number is.
enum class PhoneType {
    Invalid,    // no number of the plan
    Mobile,     // 11 digits, 13 to 19
    Landline,   // 0, area code, local number
    TollFree,   // 800 and 7 digits
    SharedCost, // 400 and 7 digits
    Service,    // 95xxx, 96xxx and the carriers' 100xx
    Hotline,    // 12xxx public service lines: 12345, 12315 ...
    Emergency,  // 110, 119, 120, 122
    Sms,        // 106... service numbers for text messages
    Iot,        // 13-digit data-only numbers
    Satellite,  // 1349, 1740
};

// "mobile", "landline", "tollfree", ...: the word of the records; empty for Invalid.
std::string_view PhoneTypeWord(PhoneType type);

// 手机, 固定电话, 800免费电话, ...: the name the result list shows (GBK).
std::string_view PhoneTypeLabel(PhoneType type);

} // namespace quenlo
