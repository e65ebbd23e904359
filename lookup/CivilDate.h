#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string_view>

namespace quenlo {

// A day of the Gregorian calendar, with no time or zone: a birth date, or "today" as the caller
// gives it (the engine never reads the clock).
struct CivilDate {
    int Year = 0;
    int Month = 0;
    int Day = 0;

    auto operator<=>(const CivilDate&) const = default;
};

// Whether year, month and day name a day of the calendar (1 <= month <= 12, the day within it).
bool IsCalendarDate(int year, int month, int day);

// "YYYY-MM-DD", four, two and two digits, naming a day of the calendar; nothing otherwise.
std::optional<CivilDate> ReadIsoDate(std::string_view text);

// "YYYY-MM-DD" of a date whose year has four digits.
std::array<char, 10> IsoText(CivilDate date);

// Whole years from `birth` to `today`: a year is complete on the day of the birth date's month
// and day, and one born on 29 February completes it on 1 March in common years.
int AgeOn(CivilDate birth, CivilDate today);

} // namespace quenlo
