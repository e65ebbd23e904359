#pragma once

#include "base/Stream.h"
#include "lookup/DivisionHistory.h"
#include "platform/core/Resources.h"

namespace quenlo {

// The division history built into quenlo-find, loaded once.
inline const DivisionHistory& ShippedHistory() {
    static const DivisionHistory history(OpenInfoResource("Divisions"));
    return history;
}

} // namespace quenlo
