#pragma once

#include "tools/FindTool.h"

#include <sstream>
#include <string>
#include <vector>

namespace quenlo {

// What one run of quenlo-find gave: exit status and both output streams.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

inline Outcome RunTool(const std::vector<std::string>& args, const std::string& input = {}) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = RunQuenloFind(args, in, out, err);
    return {status, out.str(), err.str()};
}

} // namespace quenlo
