#pragma once

#include <optional>
#include <string_view>

namespace quenlo {

// list: the lines of the window's result list; tsv: records as TAB-separated fields; json: records
// as JSON Lines.
enum class OutputFormat { List, Tsv, Json };

// The format named `name`, ignoring letter case.
std::optional<OutputFormat> FormatFromName(std::string_view name);

} // namespace quenlo
