#pragma once

#include <string_view>

namespace quenlo {

// What quenlo-find --help prints (UTF-8); the manual page is made from it.
std::string_view HelpText();

// The line that points to --help after a usage error.
inline constexpr std::string_view kTryHelp = "Try 'quenlo-find --help' for more information.\n";

} // namespace quenlo
