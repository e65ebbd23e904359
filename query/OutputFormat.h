#pragma once

#include <optional>
#include <string_view>

namespace quenlo {

// list: the lines of the window's result list; tsv: records as TAB-separated fields; json: records
// as JSON Lines; csv: records as comma-separated values (RFC 4180) under a header row.
enum class OutputFormat { List, Tsv, Json, Csv };

// The format named `name`, ignoring letter case.
std::optional<OutputFormat> FormatFromName(std::string_view name);

} // namespace quenlo
