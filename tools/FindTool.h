#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace quenlo {

// quenlo-find MODE [TEXT]: runs the Find command on the program's own tables and writes the
// lines of the result list to `out` in UTF-8. `args` are the arguments after the program name,
// in UTF-8. Returns the exit status: 0 done, 1 a table could not be loaded, 2 a usage error or
// a TEXT that GBK cannot hold. "--version-info FILE" runs RunVersionInfoCommand instead.
int RunQuenloFind(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace quenlo
