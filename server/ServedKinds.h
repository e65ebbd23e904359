#pragma once

#include "query/QueryKind.h"

#include <string>
#include <vector>

namespace quenlo {

struct ServedKind {
    QueryKind Kind;
    std::string Route; // "/v1/phone"
};

// Every kind of query the service answers, in the order of KindNames(), with its path.
const std::vector<ServedKind>& ServedKinds();

// The path of `kind`.
const std::string& RouteOf(QueryKind kind);

} // namespace quenlo
