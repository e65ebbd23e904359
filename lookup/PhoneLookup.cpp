#include "lookup/PhoneLookup.h"

#include "lookup/KeyedTextTable.h"
#include "lookup/PhoneMessages.h"
#include "lookup/PhoneNumber.h"
#include "lookup/PhoneTable.h"
#include "lookup/ResultListing.h"

namespace quenlo {
namespace {

PhoneAnswer NotFound(std::string_view message) {
    return {PhoneStatus::NotFound, {}, std::nullopt, {}, message};
}

// The segment is the first seven digits.
PhoneAnswer LookUpMobile(const std::string& digits, const PhoneTable& phones) {
    std::int32_t segment = 0;
    for (std::size_t i = 0; i < 7; ++i)
        segment = segment * 10 + (digits[i] - '0');
    const std::optional<PhoneRecord> record = phones.Find(segment);
    if (!record)
        return NotFound(kPhoneUnknownSegment);
    return {PhoneStatus::Found, digits.substr(0, 7), record, {}, {}};
}

PhoneAnswer LookUpLandline(const std::string& digits, const KeyedTextTable& cities) {
    for (const std::size_t codeLength : {3, 4}) {
        const std::size_t localLength = digits.size() - codeLength;
        if (localLength < 7 || localLength > 8)
            continue;
        // City keys are area codes without their leading 0.
        const std::int32_t row =
            cities.IndexOfName(std::string_view(digits).substr(1, codeLength - 1));
        if (row >= 0)
            return {PhoneStatus::Found,
                    digits.substr(0, codeLength),
                    std::nullopt,
                    cities.ValueFromIndex(row),
                    {}};
    }
    return NotFound(kPhoneUnknownAreaCode);
}

} // namespace

PhoneAnswer LookUpPhone(std::string_view text, const PhoneTable& phones,
                        const KeyedTextTable& cities) {
    const PhoneNumber number = ReadPhoneNumber(text);
    switch (number.Kind) {
    case PhoneNumberKind::Mobile:
        return LookUpMobile(number.Digits, phones);
    case PhoneNumberKind::Landline:
        return LookUpLandline(number.Digits, cities);
    case PhoneNumberKind::Invalid:
        break;
    }
    return {PhoneStatus::Invalid, {}, std::nullopt, {}, number.Problem};
}

void ListPhoneAnswer(const PhoneAnswer& answer, LineSink& sink) {
    if (answer.Status != PhoneStatus::Found) {
        ListMessage(sink, answer.Message);
        return;
    }
    std::string row = answer.Key;
    if (const std::optional<PhoneRecord>& record = answer.Record) {
        for (const std::string_view part :
             {record->Province, record->City, record->AreaCode, record->Carrier}) {
            row += ' ';
            row += part;
        }
    } else {
        row += ' ';
        row += answer.CityValue;
    }
    ListMatch(sink, row);
}

} // namespace quenlo
