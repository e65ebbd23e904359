#pragma once

#include "lookup/PhoneMessages.h"
#include "lookup/PhoneType.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace quenlo {

// A phone number read in its national form.
struct PhoneNumber {
    PhoneType Type = PhoneType::Invalid;
    // The national digits: a mobile's 11, or its first 7; a landline's "0", area code and local
    // number; other kinds as dialled. Invalid: empty.
    std::string Digits;
    // Landline, or a local service number dialled after an area code ("0571-96345"): how many of
    // the digits are the area code with its 0. 0 otherwise.
    std::size_t AreaCodeLength = 0;
    // The carrier where the number's prefix tells it (100xx, 13-digit data-only, satellite), GBK.
    std::string_view Carrier;
    std::string Extension; // the digits after 转, ext, x, # ...; empty without one
    // Invalid: why, as a message line (GBK). Empty otherwise.
    PhoneMessage Problem;
};

// Reads a Chinese phone number in any of the written forms ReadPhoneWrittenForm reads, after an
// optional +86, 0086 or 86, and tells its kind by the national numbering plan:
//
//   138 0013 8000, 1380013          mobile (the first seven digits are the segment)
//   010-12345678, (0571)8888 8888   landline: 010 and 02x are 3-digit codes, every other code
//                                   has 4; the local number has 7 or 8 digits, never starting
//                                   with 0 or 1 (so 0200-1234567 is no 020 number)
//   +86 755 1234 5678               after the country code the area code's 0 is left out
//   4008123456, 95588, 12345, 110, 10690000..., 1440123456789, 13491234567
//
// The plan's prefixes and lengths are the table in PhoneNumber.cpp. Whether the segment or the
// area code exists is for the tables to say.
PhoneNumber ReadPhoneNumber(std::string_view text);

} // namespace quenlo
