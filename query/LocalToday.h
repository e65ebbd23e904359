#pragma once

#include "lookup/CivilDate.h"

namespace quenlo {

// The day of the system clock in the local time zone.
CivilDate LocalToday();

} // namespace quenlo
