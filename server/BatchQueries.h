#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenlo {

// The queries of a batch request body, in order, or why the body holds none.
struct BatchQueries {
    struct Problem {
        unsigned Status; // 400 or 413
        std::string Code;
        std::string Message;
    };

    std::vector<std::string_view> Queries; // views of the body, or of Owned
    std::vector<std::string> Owned;
    std::optional<Problem> Error;
};

// Whether a Content-Type names JSON ("application/json", parameters and letter case aside).
bool IsJsonContentType(std::string_view contentType);

// One query per line, as quenlo-find --batch reads them: LF or CR LF, a byte-order mark before
// the first line skipped, no query after a last line end. The body must be UTF-8 and hold at
// most `maxQueries` lines.
BatchQueries QueriesOfLines(std::string_view body, std::size_t maxQueries);

// A JSON array of at most `maxQueries` strings.
BatchQueries QueriesOfJsonArray(std::string_view body, std::size_t maxQueries);

} // namespace quenlo
