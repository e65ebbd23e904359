#include "query/QueryRunner.h"

#include "lookup/PhoneLookup.h"
#include "lookup/ResultListing.h"
#include "query/IdQueries.h"

#include <utility>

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
    case FindOutcome::Unsupported:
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

// The tables that queries of `kind` read, beside those each table needs itself.
std::optional<TableSet::Table> TableOf(QueryKind kind) {
    switch (kind) {
    case QueryKind::Mobile:
        return TableSet::Table::Mobile;
    case QueryKind::City:
        return TableSet::Table::City;
    case QueryKind::Country:
        return TableSet::Table::Country;
    case QueryKind::PostCode:
        return TableSet::Table::PostCode;
    case QueryKind::IDCard:
        return TableSet::Table::IDCard;
    case QueryKind::Phone:
        return TableSet::Table::Phone;
    case QueryKind::Id:
    case QueryKind::Region:
        return TableSet::Table::Divisions;
    case QueryKind::None:
        break;
    }
    return std::nullopt;
}

} // namespace

QueryRunner::QueryRunner(QueryKind kind, InfoOpener open, CivilDate today, PhoneOverlay overlay)
    : kind_(kind), today_(today), tables_(std::move(open), std::move(overlay)) {
    if (const std::optional<TableSet::Table> table = TableOf(kind))
        tables_.Load(*table);
}

bool QueryRunner::Records(std::optional<std::string_view> text, const RecordSink& sink) const {
    if (!text)
        return FindRecords(UnsupportedTextState(), sink);
    switch (kind_) {
    case QueryKind::Phone:
        return PhoneRecords(*text, sink);
    case QueryKind::Id:
        return IdRecords(*text, today_, tables_.Divisions(), sink);
    case QueryKind::Region:
        return RegionRecords(*text, tables_.Divisions(), sink);
    default:
        return FindRecords(FindOf(text), sink);
    }
}

FindState QueryRunner::FindOf(std::optional<std::string_view> text) const {
    return text ? Find(*text, LookupModeOf(kind_), tables_.Tables()) : UnsupportedTextState();
}

bool QueryRunner::FindRecords(const FindState& state, const RecordSink& sink) const {
    const std::size_t partCount = PartNamesOf(kind_).size();
    Record record{StatusOf(state.Outcome), {}, {}, state.Message};
    bool listed = false;
    if (ListsAnswer(state.Outcome))
        ForEachListedRow(state, [&](std::string_view key, std::string_view value) {
            listed = true;
            record.Key = state.Prefix;
            record.Key += key;
            record.Parts = ValueParts(value, partCount);
            sink(record);
        });
    if (!listed)
        sink({state.Outcome == FindOutcome::Search ? RecordStatus::NotFound : record.Status,
              {},
              {},
              state.Message});
    return listed;
}

bool QueryRunner::PhoneRecords(std::string_view text, const RecordSink& sink) const {
    const PhoneAnswer answer = LookUpPhone(text, tables_.Phone());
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

bool QueryRunner::Lines(std::optional<std::string_view> text, LineSink& sink) const {
    if (kind_ == QueryKind::Id && text)
        return IdLines(*text, today_, tables_.Divisions(), sink);
    if (kind_ == QueryKind::Region && text)
        return RegionLines(*text, tables_.Divisions(), sink);
    if (kind_ == QueryKind::Phone && text) {
        const PhoneAnswer answer = LookUpPhone(*text, tables_.Phone());
        ListPhoneAnswer(answer, sink);
        return answer.Status == PhoneStatus::Found;
    }
    const FindState state = FindOf(text);
    const std::size_t rows = ListResults(state, sink);
    return ListsAnswer(state.Outcome) && rows > 0;
}

} // namespace quenlo
