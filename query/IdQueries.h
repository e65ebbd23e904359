#pragma once

#include "lookup/CivilDate.h"
#include "query/Record.h"

#include <string_view>

namespace quenlo {

class DivisionHistory;
class LineSink;

// The id kind: one record for a number (GBK), valid or invalid, with its birth date, sex, age on
// `today`, region and where the region lies today. Returns whether the number is valid.
bool IdRecords(std::string_view text, CivilDate today, const DivisionHistory& history,
               const RecordSink& sink);
bool IdLines(std::string_view text, CivilDate today, const DivisionHistory& history,
             LineSink& sink);

// The region kind: one record per name a code had, or per run whose name holds the text.
// Returns whether a run was found.
bool RegionRecords(std::string_view text, const DivisionHistory& history, const RecordSink& sink);
bool RegionLines(std::string_view text, const DivisionHistory& history, LineSink& sink);

} // namespace quenlo
