#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace quenlo {

// The `N` TAB-separated fields of `line`, or nothing where it has another number of them. TAB is
// never part of a GBK double-byte character, so the split can look at single bytes.
template <std::size_t N>
std::optional<std::array<std::string_view, N>> SplitTabFields(std::string_view line) {
    std::array<std::string_view, N> fields;
    for (std::size_t i = 0; i + 1 < N; ++i) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            return std::nullopt;
        fields[i] = line.substr(0, tab);
        line.remove_prefix(tab + 1);
    }
    if (line.find('\t') != std::string_view::npos)
        return std::nullopt;
    fields[N - 1] = line;
    return fields;
}

} // namespace quenlo
