#pragma once

#include "base/LineSink.h"
#include "lookup/PhoneTable.h"

#include <optional>
#include <string>
#include <string_view>

namespace quenlo {

class KeyedTextTable;

enum class PhoneStatus { Found, NotFound, Invalid };

// The answer to one phone query.
struct PhoneAnswer {
    PhoneStatus Status = PhoneStatus::Invalid;
    // Found: the segment of a mobile number ("1380013") or the area code of a landline with its
    // leading 0 ("0755").
    std::string Key;
    std::optional<PhoneRecord> Record; // found mobile: its record in the phone table
    std::string_view CityValue;        // found landline: the value of the City row of its code
    std::string_view Message;          // not found or invalid: why, as a message line (GBK)
};

// Reads `text` (GBK) with ReadPhoneNumber and looks a mobile segment up in `phones` and a
// landline's area code in `cities`, trying the 3-digit code (010, 021) before the 4-digit one
// (0755), each only where the local number that is left has 7 or 8 digits.
PhoneAnswer LookUpPhone(std::string_view text, const PhoneTable& phones,
                        const KeyedTextTable& cities);

// Replaces the lines of `sink` by the answer, shaped as the result list shows a query:
//
//   found mobile     "", " 匹配内容如下：", "", " 1380013 广东 深圳 0755 移动"
//   found landline   "", " 匹配内容如下：", "", " 0755 广东省 深圳市"   (the City row)
//   otherwise        "", " " + message
void ListPhoneAnswer(const PhoneAnswer& answer, LineSink& sink);

} // namespace quenlo
