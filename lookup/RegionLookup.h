#pragma once

#include "lookup/DivisionHistory.h"

#include <string_view>
#include <vector>

namespace quenlo {

enum class RegionFindStatus { Found, NotFound, Invalid };

// The answer to one region query. Text is GBK and lives as long as the history table.
struct RegionAnswer {
    RegionFindStatus Status = RegionFindStatus::Invalid;
    std::vector<DivisionRun> Runs; // found: oldest first by code
    std::string_view Message;      // not found or invalid: why, as a message line
};

// Six digits (spaces around them ignored) give every run of that code; any other text gives
// every run whose name contains it, at a character boundary, across all editions.
RegionAnswer LookUpRegion(std::string_view text, const DivisionHistory& history);

} // namespace quenlo
