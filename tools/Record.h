#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quenlo {

enum class RecordStatus { Found, Search, NotFound, Invalid };

// "found", "search", "notfound", "invalid".
std::string_view StatusWord(RecordStatus status);

// One answer of a query for the machine-readable formats. Text is GBK.
struct Record {
    RecordStatus Status = RecordStatus::NotFound;
    std::string Key; // as the window shows it, display prefix included: 010, 0086
    // The value's parts, as many as the kind names (PartNamesOf); missing ones are empty.
    std::array<std::string_view, 4> Parts{};
    std::string_view Message; // why nothing was found; empty for rows
};

// Splits a table value into `count` parts at its first count - 1 spaces; the last part takes
// the rest, and missing parts are empty. A space is never part of a GBK double-byte character.
std::array<std::string_view, 4> ValueParts(std::string_view value, std::size_t count);

} // namespace quenlo
