#pragma once

#include "lookup/CivilDate.h"

#include <array>
#include <string_view>

namespace quenlo {

// The first part of a resident ID number that fails, in the order they are checked.
enum class IdProblem { None, Characters, Length, Date, Checksum };

// An ID number as read, in its 18-character form.
struct IdNumber {
    IdProblem Problem = IdProblem::Characters;
    // From Date on: the 18 characters (a 15-digit number upgraded); the check character is the
    // one written, upper-cased, for a Checksum problem. Empty before.
    std::array<char, 18> Digits{};
    std::size_t Length = 0; // 18 once Digits holds the number, 0 before
    CivilDate Birth;        // from Checksum on
    bool Male = false;      // from Checksum on: the 17th digit is odd

    std::string_view Text() const { return {Digits.data(), Length}; }
    // The six digits of the division code; from Date on.
    std::string_view RegionCode() const { return Text().substr(0, 6); }
};

// The check character of the 17 digits `body` under ISO 7064 MOD 11-2 (GB 11643): '0'-'9' or 'X'.
char IdCheckCharacter(std::string_view body);

// Reads a resident ID number (GBK): 18 characters, the last of which may be X or x, or the old
// 15 digits, with spaces or dashes between them and full-width digits, X and dashes allowed.
// Checks, in order, the characters, the length, the birth date (a day of the calendar from
// 1900-01-01 to `today`) and the check character of an 18-character number. A 15-digit number
// is born 19YY and is given its check character.
IdNumber ReadIdNumber(std::string_view text, CivilDate today);

} // namespace quenlo
