#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace quenlo {

// Room for the fields of the kind with the most.
inline constexpr std::size_t kMaxRecordParts = 16;
using RecordParts = std::array<std::string_view, kMaxRecordParts>;

enum class RecordStatus { Found, Search, NotFound, Invalid, Valid };

// "found", "search", "notfound", "invalid", "valid".
std::string_view StatusWord(RecordStatus status);

// One answer of a query for the machine-readable formats. Text is GBK. The views are valid while
// the record is handed to a sink.
struct Record {
    RecordStatus Status = RecordStatus::NotFound;
    std::string Key; // as the window shows it, display prefix included: 010, 0086
    // The value's parts, as many as the kind names (PartNamesOf); missing ones are empty.
    RecordParts Parts{};
    std::string_view Message; // why nothing was found; empty for rows
};

// Takes the records of a query, which are handed over one by one while the query runs.
using RecordSink = std::function<void(const Record&)>;

// Splits a table value into `count` parts at its first count - 1 spaces; the last part takes
// the rest, and missing parts are empty. A space is never part of a GBK double-byte character.
RecordParts ValueParts(std::string_view value, std::size_t count);

} // namespace quenlo
