#pragma once

#include <string>
#include <string_view>

namespace quenlo {

enum class PhoneNumberKind { Mobile, Landline, Invalid };

// A typed phone number read in its national form.
struct PhoneNumber {
    PhoneNumberKind Kind = PhoneNumberKind::Invalid;
    // Mobile: 11 digits, or the first 7, starting with 1. Landline: "0", the area code and the
    // local number. Invalid: empty.
    std::string Digits;
    // Invalid: why, as a message line (GBK). Empty otherwise.
    std::string_view Problem;
};

// Reads a Chinese phone number written with digits, spaces and dashes, after an optional +86,
// 0086 or 86:
//
//   138 0013 8000, 1380013800, 1380013   mobile (the first seven digits are the segment)
//   +86 138-0013-8000, 008613800138000    mobile
//   010-12345678, 0571 8888 8888         landline with its area code
//   +86 755 1234 5678, +86 10 12345678   landline; after the country code the area code's
//                                        leading 0 is left out (a written one is taken too)
//
// Mobile numbers start with 13 to 19, so after a country code a 1 followed by 0, 1 or 2 starts
// an area code (10 is Beijing's). Digit counts and the segment's range are checked here; whether
// the segment or the area code exists is for the tables to say.
PhoneNumber ReadPhoneNumber(std::string_view text);

} // namespace quenlo
