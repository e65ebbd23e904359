#include "server/ServedKinds.h"

#include <algorithm>

namespace quenlo {

const std::vector<ServedKind>& ServedKinds() {
    static const std::vector<ServedKind> kinds = [] {
        std::vector<ServedKind> all;
        const std::string names = KindNames(); // "mobile, city, ..."
        for (std::size_t start = 0; start < names.size();) {
            const std::size_t end = std::min(names.find(", ", start), names.size());
            const std::string name = names.substr(start, end - start);
            all.push_back({*KindFromName(name), "/v1/" + name});
            start = end + 2;
        }
        return all;
    }();
    return kinds;
}

const std::string& RouteOf(QueryKind kind) {
    const auto& kinds = ServedKinds();
    return std::find_if(kinds.begin(), kinds.end(),
                        [kind](const ServedKind& served) { return served.Kind == kind; })
        ->Route;
}

} // namespace quenlo
