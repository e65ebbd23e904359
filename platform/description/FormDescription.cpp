#include "platform/description/FormDescription.h"

namespace quenlo {

std::string JoinPath(const std::vector<std::string>& path) {
    std::string joined;
    for (const std::string& part : path) {
        if (!joined.empty())
            joined += '.';
        joined += part;
    }
    return joined;
}

} // namespace quenlo
