#pragma once

#include <cstdint>
#include <string>

namespace quenlo {

class KeyedTextTable;

// What a query came to.
enum class FindOutcome {
    Found,       // the key's rows
    Search,      // a reverse search (an empty text lists the whole table)
    BadInput,    // Message "不正确的" + label
    NotFound,    // Message "未到到指定的" + label
    Unsupported, // text that GBK cannot hold: not run, Message says so
    NoMode,      // no mode chosen: nothing is listed
};

// Whether the rows listed for `outcome` answer the query. Under a message the list shows the
// whole table, which is no answer.
constexpr bool ListsAnswer(FindOutcome outcome) {
    return outcome == FindOutcome::Found || outcome == FindOutcome::Search;
}

// The outcome of one query, read by ListResults. Text fields are GBK.
struct FindState {
    FindOutcome Outcome = FindOutcome::NoMode;
    std::string Message;          // a bad-input or not-found message; starts the heading line
    std::string SearchText;       // the key found, or the text of a reverse search
    std::int32_t Number = 0;      // the converted input; in Mobile mode the segment's area code
    std::int32_t FoundIndex = -1; // first row of Table bearing the key, or -1
    const KeyedTextTable* Table = nullptr; // the table the listing shows, not owned; or none
    std::string Prefix;                    // written before every key in the result rows
};

} // namespace quenlo
