#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace quenlo {

// quenlo-find: `args` are the arguments after the program name, in UTF-8; `in` is read by
// --batch. See HelpText() for what it does. Every write to `out` is checked: when one fails, the
// run ends with a message on `err` and status 2. Returns the exit status: 0 a row was listed,
// 1 nothing was listed or the answer was a message, 2 a usage error or a failure.
int RunQuenloFind(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                  std::ostream& err);

} // namespace quenlo
