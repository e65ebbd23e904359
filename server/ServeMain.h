#pragma once

#include <string>
#include <vector>

namespace quenlo {

// quenlo-serve with the arguments after the program name; returns the exit status: 0 after a
// stop, 2 for a usage error or a service that could not start.
int RunQuenloServe(const std::vector<std::string>& args);

} // namespace quenlo
