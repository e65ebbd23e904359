#pragma once

#include <optional>
#include <string>

namespace quenlo {

// The file version of the running program, "1.1.7.1404", read from its own version resource;
// nothing when it cannot be read.
std::optional<std::string> OwnVersion();

} // namespace quenlo
