#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace quenlo {

// quenlo-find: `args` are the arguments after the program name, in UTF-8; `in` is read by
// --batch. See HelpText() for what it does. Every write to `out` is checked: when one fails, the
// run ends with a message on `err` and status 2, or quietly with 141 (128 + SIGPIPE) when the
// reader of a pipe went away. Any other failure, running out of memory included, first writes
// out the records already made, then names its cause on `err` (status 2). A run stopped by a
// stop signal (StopSignal) returns 128 + the signal. Otherwise returns 0 a row was listed,
// 1 nothing was listed or the answer was a message, 2 a usage error.
int RunQuenloFind(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                  std::ostream& err);

} // namespace quenlo
