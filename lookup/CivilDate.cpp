#include "lookup/CivilDate.h"

namespace quenlo {
namespace {

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The number that `digits` (all of them digits) spell; -1 otherwise.
int DigitsValue(std::string_view digits) {
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

bool IsCalendarDate(int year, int month, int day) {
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

std::optional<CivilDate> ReadIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const CivilDate date{DigitsValue(text.substr(0, 4)), DigitsValue(text.substr(5, 2)),
                         DigitsValue(text.substr(8, 2))};
    if (date.Year < 0 || !IsCalendarDate(date.Year, date.Month, date.Day))
        return std::nullopt;
    return date;
}

std::array<char, 10> IsoText(CivilDate date) {
    const auto digit = [](int value) { return static_cast<char>('0' + value % 10); };
    return {digit(date.Year / 1000),
            digit(date.Year / 100),
            digit(date.Year / 10),
            digit(date.Year),
            '-',
            digit(date.Month / 10),
            digit(date.Month),
            '-',
            digit(date.Day / 10),
            digit(date.Day)};
}

int AgeOn(CivilDate birth, CivilDate today) {
    const int years = today.Year - birth.Year;
    const bool birthdayReached =
        today.Month > birth.Month || (today.Month == birth.Month && today.Day >= birth.Day);
    return birthdayReached ? years : years - 1;
}

} // namespace quenlo
