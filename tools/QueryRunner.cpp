#include "tools/QueryRunner.h"

#include "base/Stream.h"
#include "lookup/LineList.h"
#include "lookup/PhoneLookup.h"
#include "lookup/ResultListing.h"
#include "lookup/TableLoading.h"
#include "lookup/UnsupportedText.h"
#include "platform/core/Resources.h"
#include "tools/IdQueries.h"

namespace quenlo {
namespace {

constexpr std::size_t kPhoneTypePart = 4; // after province, city, area_code and carrier

RecordStatus StatusOf(FindOutcome outcome) {
    switch (outcome) {
    case FindOutcome::Found:
        return RecordStatus::Found;
    case FindOutcome::Search:
        return RecordStatus::Search;
    case FindOutcome::BadInput:
        return RecordStatus::Invalid;
    case FindOutcome::NotFound:
    case FindOutcome::NoMode:
        break;
    }
    return RecordStatus::NotFound;
}

RecordStatus StatusOf(PhoneStatus status) {
    switch (status) {
    case PhoneStatus::Found:
        return RecordStatus::Found;
    case PhoneStatus::NotFound:
        return RecordStatus::NotFound;
    case PhoneStatus::Invalid:
        break;
    }
    return RecordStatus::Invalid;
}

} // namespace

QueryRunner::QueryRunner(QueryKind kind, CivilDate today, PhoneOverlay overlay)
    : kind_(kind), today_(today) {
    switch (kind) {
    case QueryKind::Mobile:
        LoadInfoTable(mobile_, "Mobile");
        tables_.Mobile = &mobile_;
        [[fallthrough]];
    case QueryKind::City:
        LoadInfoTable(city_, "City");
        tables_.City = &city_;
        break;
    case QueryKind::Country:
        LoadInfoTable(country_, "Country");
        tables_.Country = &country_;
        break;
    case QueryKind::PostCode:
        LoadInfoTable(postCode_, "PostCode");
        tables_.PostCode = &postCode_;
        break;
    case QueryKind::IDCard:
        LoadInfoTable(idCard_, "IDCard");
        tables_.IDCard = &idCard_;
        break;
    case QueryKind::Phone:
        phone_ = PhoneTables(OpenInfoResource, std::move(overlay));
        break;
    case QueryKind::Id:
    case QueryKind::Region:
        history_ = DivisionHistory(OpenInfoResource("Divisions"));
        break;
    case QueryKind::None:
        break;
    }
}

bool QueryRunner::Records(std::string_view text, const RecordSink& sink) const {
    switch (kind_) {
    case QueryKind::Phone:
        return PhoneRecords(text, sink);
    case QueryKind::Id:
        return IdRecords(text, today_, history_, sink);
    case QueryKind::Region:
        return RegionRecords(text, history_, sink);
    default:
        return FindRecords(text, sink);
    }
}

bool QueryRunner::FindRecords(std::string_view text, const RecordSink& sink) const {
    const FindState state = Find(text, LookupModeOf(kind_), tables_);
    const FindOutcome outcome = OutcomeOf(state);
    const std::size_t partCount = PartNamesOf(kind_).size();
    Record record{StatusOf(outcome), {}, {}, state.Message};
    bool listed = false;
    // The whole table that the list shows under a message is no answer, so it gives no records.
    if (outcome == FindOutcome::Found || outcome == FindOutcome::Search)
        ForEachListedRow(state, [&](std::string_view key, std::string_view value) {
            listed = true;
            record.Key = state.Prefix;
            record.Key += key;
            record.Parts = ValueParts(value, partCount);
            sink(record);
        });
    if (!listed)
        sink({outcome == FindOutcome::Search ? RecordStatus::NotFound : record.Status,
              {},
              {},
              state.Message});
    return listed;
}

bool QueryRunner::PhoneRecords(std::string_view text, const RecordSink& sink) const {
    const PhoneAnswer answer = LookUpPhone(text, phone_);
    Record record{StatusOf(answer.Status), {}, {}, answer.Message.Text()};
    const std::string_view type = PhoneTypeWord(answer.Type);
    if (answer.Status != PhoneStatus::Found) {
        record.Parts[kPhoneTypePart] = type;
        sink(record);
        return false;
    }
    record.Key = answer.Key;
    for (const PhoneRecord& found : answer.Records()) {
        record.Parts = {found.Province, found.City,       found.AreaCode, found.Carrier,
                        type,           answer.Extension, found.Note};
        sink(record);
    }
    return true;
}

bool QueryRunner::Lines(std::string_view text, LineSink& sink) const {
    if (kind_ == QueryKind::Id)
        return IdLines(text, today_, history_, sink);
    if (kind_ == QueryKind::Region)
        return RegionLines(text, history_, sink);
    if (kind_ == QueryKind::Phone) {
        const PhoneAnswer answer = LookUpPhone(text, phone_);
        ListPhoneAnswer(answer, sink);
        return answer.Status == PhoneStatus::Found;
    }
    FindState state = Find(text, LookupModeOf(kind_), tables_);
    const FindOutcome outcome = OutcomeOf(state);
    // Under a message the list shows the whole table, which is no answer.
    const std::size_t rows = ListResults(state, sink);
    return (outcome == FindOutcome::Found || outcome == FindOutcome::Search) && rows > 0;
}

Record QueryRunner::UnsupportedText() {
    return {RecordStatus::Invalid, {}, {}, kUnsupportedTextMessage};
}

void QueryRunner::ListUnsupportedText(LineSink& sink) {
    ListMessage(sink, kUnsupportedTextMessage);
}

} // namespace quenlo
