#include "lookup/PhoneLookup.h"

#include "lookup/PhoneMessages.h"
#include "lookup/PhoneNumber.h"
#include "lookup/PhoneTables.h"
#include "lookup/ResultListing.h"

#include <vector>

namespace quenlo {
namespace {

PhoneAnswer Answer(PhoneStatus status, PhoneType type, std::string key, PhoneMessage message) {
    PhoneAnswer answer;
    answer.Status = status;
    answer.Type = type;
    answer.Key = std::move(key);
    answer.Message = std::move(message);
    return answer;
}

PhoneAnswer NotFound(PhoneType type, std::string key, std::string_view message) {
    return Answer(PhoneStatus::NotFound, type, std::move(key), message);
}

PhoneAnswer Found(PhoneType type, std::string key) {
    return Answer(PhoneStatus::Found, type, std::move(key), {});
}

// The segment is the first seven digits.
PhoneAnswer LookUpMobile(const PhoneNumber& number, const PhoneTables& tables) {
    std::int32_t segment = 0;
    for (std::size_t i = 0; i < 7; ++i)
        segment = segment * 10 + (number.Digits[i] - '0');
    std::string key = number.Digits.substr(0, 7);
    if (const PhoneRecord* entry = tables.Overlay().FindMobile(segment)) {
        PhoneAnswer answer = Found(number.Type, std::move(key));
        answer.Single = *entry;
        answer.Message = PhoneOverlayMessage(entry->OverlayLine);
        return answer;
    }
    const std::optional<PhoneRecord> record = tables.Segments().Find(segment);
    if (!record)
        return NotFound(number.Type, std::move(key), kPhoneUnknownSegment);
    PhoneAnswer answer = Found(number.Type, std::move(key));
    answer.Single = *record;
    return answer;
}

// A landline, or a local service number after its area code: the cities of the area code.
PhoneAnswer LookUpAreaCode(const PhoneNumber& number, const PhoneTables& tables) {
    std::string code = number.Digits.substr(0, number.AreaCodeLength);
    std::span<const PhoneRecord> places = tables.Overlay().FindLandline(code);
    const bool fromOverlay = !places.empty();
    if (!fromOverlay)
        places = tables.Landlines().Find(code);
    if (places.empty())
        return NotFound(number.Type, std::move(code), kPhoneUnknownAreaCode);
    PhoneAnswer answer = Found(number.Type, std::move(code));
    answer.Places = places;
    if (fromOverlay)
        answer.Message = PhoneOverlayMessage(places.front().OverlayLine);
    return answer;
}

// A number of the plan without a place: its carrier where the prefix tells it.
PhoneAnswer NonGeographic(const PhoneNumber& number) {
    PhoneAnswer answer = Found(number.Type, number.Digits);
    answer.Single.Carrier = number.Carrier;
    return answer;
}

// " 1380013 广东省 深圳市 0755 移动", " 95588 服务号码": the key, then the record's parts that
// are there, the label of a number without a place, the extension and the note.
std::string Row(const PhoneAnswer& answer, const PhoneRecord& record) {
    std::string row = answer.Key;
    const bool placed = !record.Province.empty() || !record.City.empty();
    const std::string_view label = placed ? std::string_view() : PhoneTypeLabel(answer.Type);
    std::string extension;
    if (!answer.Extension.empty())
        extension = "\xB7\xD6\xBB\xFA" + answer.Extension; // 分机
    const bool showCode = answer.Type == PhoneType::Mobile && !record.AreaCode.empty();
    for (const std::string_view part :
         {label, record.Province, record.City, showCode ? record.AreaCode : std::string_view(),
          record.Carrier, std::string_view(extension), record.Note, answer.Message.Text()}) {
        if (part.empty())
            continue;
        row += ' ';
        row += part;
    }
    return row;
}

} // namespace

PhoneAnswer LookUpPhone(std::string_view text, const PhoneTables& tables) {
    PhoneNumber number = ReadPhoneNumber(text);
    if (number.Type == PhoneType::Invalid)
        return Answer(PhoneStatus::Invalid, PhoneType::Invalid, {}, std::move(number.Problem));
    PhoneAnswer answer = number.Type == PhoneType::Mobile ? LookUpMobile(number, tables)
                         : number.AreaCodeLength > 0      ? LookUpAreaCode(number, tables)
                                                          : NonGeographic(number);
    answer.Extension = std::move(number.Extension);
    return answer;
}

void ListPhoneAnswer(const PhoneAnswer& answer, LineSink& sink) {
    if (answer.Status != PhoneStatus::Found) {
        ListMessage(sink, answer.Message.Text());
        return;
    }
    std::vector<std::string> rows;
    for (const PhoneRecord& record : answer.Records())
        rows.push_back(Row(answer, record));
    ListMatches(sink, rows);
}

} // namespace quenlo
