#pragma once

#include "lookup/DivisionHistory.h"
#include "platform/core/Resources.h"
#include "platform/core/Stream.h"

namespace quenlo {

// The division history built into quenlo-find, loaded once.
inline const DivisionHistory& ShippedHistory() {
    static const DivisionHistory history(OpenInfoResource("Divisions"));
    return history;
}

} // namespace quenlo
