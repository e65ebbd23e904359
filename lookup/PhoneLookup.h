#pragma once

#include "base/LineSink.h"
#include "lookup/PhoneMessages.h"
#include "lookup/PhoneTable.h"
#include "lookup/PhoneType.h"

#include <span>
#include <string>
#include <string_view>

namespace quenlo {

class PhoneTables;

enum class PhoneStatus { Found, NotFound, Invalid };

// The answer to one phone query.
struct PhoneAnswer {
    PhoneStatus Status = PhoneStatus::Invalid;
    PhoneType Type = PhoneType::Invalid;
    // Found or not found: the segment of a mobile number ("1380013"), the area code of a
    // landline with its leading 0 ("0755"), or the number of another kind ("95588").
    std::string Key;
    std::string Extension;
    // Found: one record per place (an area code shared by several cities has one per city, the
    // main one first); a number without a place has one, with its carrier where it is known.
    std::span<const PhoneRecord> Records() const {
        return Places.empty() ? std::span<const PhoneRecord>(&Single, Status == PhoneStatus::Found)
                              : Places;
    }
    // Not found or invalid: why, as a message line (GBK). Found: where an overlay entry answered,
    // which line of the overlay file it is; else empty.
    PhoneMessage Message;

    // What Records() reads: a mobile's record or a number without place, or a landline's cities.
    PhoneRecord Single;
    std::span<const PhoneRecord> Places;
};

// Reads `text` (GBK) with ReadPhoneNumber and looks a mobile segment or an area code up in the
// overlay, then in the shipped tables.
PhoneAnswer LookUpPhone(std::string_view text, const PhoneTables& tables);

// Replaces the lines of `sink` by the answer, shaped as the result list shows a query:
//
//   found            "", " 匹配内容如下：", "", then one row per record:
//                    " 1380013 广东省 深圳市 0755 移动", " 0851 贵州省 遵义市",
//                    " 95588 服务号码", " 0852 贵州省 遵义市 现用区号0851"
//   otherwise        "", " " + message
void ListPhoneAnswer(const PhoneAnswer& answer, LineSink& sink);

} // namespace quenlo
