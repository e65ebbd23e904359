#pragma once

#include <string>
#include <string_view>

namespace quenlo {

// How typed text that holds control characters stays on one output line and out of the
// terminal's hands (valid UTF-8 in, UTF-8 out). The control characters are C0 (0x00-0x1F), DEL,
// C1 (U+0080-U+009F, on which terminals act) and the line and paragraph separators U+2028 and
// U+2029 (at which common line splitters break a line).
//
//   list   TAB, LF and CR as \t, \n and \r, the other control characters up to U+00FF as \xHH
//          (the code point: U+0085 is \x85), U+2028 and U+2029 as \u2028 and \u2029; everything
//          else as it is
//   tsv    as list, and a backslash as \\ and a double quote as \", so that a field reads back
//          exactly and a CSV reader told to split at TAB does not take a quote for its own
//   json   a JSON string: \" \\ \b \f \n \r \t, the other control characters as \u00HH and
//          \u2028, \u2029
//   csv    a field of RFC 4180: in double quotes (a quote doubled) when it holds a comma, a
//          quote, CR or LF; a field that starts with =, +, -, @, TAB or CR is quoted after a
//          single quote, so that a spreadsheet shows it as text instead of running it as a
//          formula. Control characters are left as they are.

void AppendListText(std::string& out, std::string_view text);
void AppendTsvField(std::string& out, std::string_view text);
void AppendJsonString(std::string& out, std::string_view text); // with its quotes
void AppendCsvField(std::string& out, std::string_view text);

} // namespace quenlo
