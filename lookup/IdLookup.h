#pragma once

#include "lookup/CivilDate.h"
#include "lookup/DivisionHistory.h"
#include "lookup/IdNumber.h"

#include <optional>
#include <string_view>

namespace quenlo {

// Where the division code of a number stands in the editions since 1981.
enum class RegionStatus {
    Current,    // in the latest edition
    Historical, // in an earlier edition only
    Unknown     // in none
};

// The answer to one ID-number query. Text is GBK and lives as long as the history table.
struct IdAnswer {
    IdNumber Number; // Number.Problem is None for a valid number
    // Invalid: the problem, as a message line. Valid: a note on its region, or empty.
    std::string_view Message;
    int Age = 0; // whole years on "today"; from Checksum on
    // The rest once the number has its digits (from Date on).
    RegionStatus Status = RegionStatus::Unknown;
    // The code's run in the birth year, else the nearest one (the latest before the birth date
    // is known); nothing for an unknown code.
    std::optional<DivisionRun> Region;
    std::int32_t FirstYear = 0; // of the code's first run
    std::int32_t LastYear = 0;  // of its last run; 0 while in use
    // Historical: the codes in use today that cover its area, "CODE names;...". Unknown: the
    // prefecture or province that its first four or two digits name, "CODE names". Else empty.
    std::string_view Today;
};

// Reads `text` with ReadIdNumber and places its division code in `history`. A well-formed number
// with the right check character is valid whatever its code: a code no edition has, or a birth
// year outside the code's years, is a note, never a fault (real cards carry both).
IdAnswer CheckId(std::string_view text, CivilDate today, const DivisionHistory& history);

} // namespace quenlo
