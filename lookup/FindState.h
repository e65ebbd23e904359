#pragma once

#include <cstdint>
#include <string>

namespace quenlo {

class KeyedTextTable;

// The outcome of one run of the Find command, read by ListResults. Text fields are GBK.
struct FindState {
    std::string Message;          // a bad-input or not-found message; starts the heading line
    std::string SearchText;       // the key found, or the text of a reverse search
    std::int32_t Number = 0;      // the converted input; in Mobile mode the segment's area code
    std::int32_t FoundIndex = -1; // first row of Table bearing the key, or -1
    const KeyedTextTable* Table = nullptr; // the table the listing shows, not owned; or none
    std::string Prefix;                    // written before every key in the result rows
};

} // namespace quenlo
