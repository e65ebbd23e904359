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

inline Outcome RunTool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = RunQuenloFind(args, out, err);
    return {status, out.str(), err.str()};
}

} // namespace quenlo
