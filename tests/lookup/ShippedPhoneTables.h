#pragma once

#include "lookup/PhoneTables.h"
#include "platform/core/Resources.h"

namespace quenlo {

// The phone tables built into quenlo-find, loaded once, without an overlay.
inline const PhoneTables& ShippedPhoneTables() {
    static const PhoneTables tables([](std::string_view name) { return OpenInfoResource(name); });
    return tables;
}

} // namespace quenlo
