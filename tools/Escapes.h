#pragma once

#include <string>
#include <string_view>

namespace quenlo {

// How typed text that holds control characters stays on one output line (UTF-8 in, UTF-8 out).
//
//   list   TAB, LF and CR as \t, \n and \r, the other control characters (0x00-0x1F, 0x7F) as
//          \xHH; everything else as it is
//   tsv    as list, and a backslash as \\, so that a field reads back exactly
//   json   a JSON string: \" \\ \b \f \n \r \t, the other characters 0x00-0x1F as \u00HH

void AppendListText(std::string& out, std::string_view text);
void AppendTsvField(std::string& out, std::string_view text);
void AppendJsonString(std::string& out, std::string_view text); // with its quotes

} // namespace quenlo
