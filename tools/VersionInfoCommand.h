#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace quenlo {

// The first argument that selects the command.
inline constexpr const char* kVersionInfoOption = "--version-info";

// quenlo-find --version-info FILE: writes the fourteen fields of the file's version information
// to `out`, one "Name=Value" line each (numbers in decimal, strings in UTF-8); a file without
// version information gives zeros and empty strings. `args` are all arguments after the program
// name, in UTF-8. Returns the exit status: 0 done; 2 a usage error, or a FILE that is not a
// regular file or cannot be opened or read, named with the cause on `err`.
int RunVersionInfoCommand(const std::vector<std::string>& args, std::ostream& out,
                          std::ostream& err);

} // namespace quenlo
