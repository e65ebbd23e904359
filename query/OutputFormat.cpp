#include "query/OutputFormat.h"

#include "base/GbkBytes.h"

#include <array>
#include <utility>

namespace quenlo {

std::optional<OutputFormat> FormatFromName(std::string_view name) {
    constexpr std::array<std::pair<std::string_view, OutputFormat>, 4> kFormats{
        {{"list", OutputFormat::List},
         {"tsv", OutputFormat::Tsv},
         {"json", OutputFormat::Json},
         {"csv", OutputFormat::Csv}}};
    for (const auto& [formatName, format] : kFormats)
        if (SameUpperCased(formatName, name))
            return format;
    return std::nullopt;
}

} // namespace quenlo
