#pragma once

#include "lookup/FindState.h"
#include "lookup/LookupMode.h"

#include <optional>
#include <string_view>

namespace quenlo {

class KeyedTextTable;
class MobileSegmentTable;

// The tables a query may read, not owned. A table that is null (never loaded) behaves like an
// empty one.
struct LookupTables {
    const KeyedTextTable* Country = nullptr;
    const KeyedTextTable* City = nullptr;
    const KeyedTextTable* PostCode = nullptr;
    const KeyedTextTable* IDCard = nullptr;
    const MobileSegmentTable* Mobile = nullptr;
};

// Runs one query: converts the GBK input `text`, checks it against the range of `mode`, builds
// the key and looks it up. No mode gives the state that lists nothing. Input problems become
// the state's Outcome and Message; the command never raises an error. ListResults shows it.
FindState Find(std::string_view text, std::optional<LookupMode> mode, const LookupTables& tables);

// `text` without the bytes <= 0x20 (spaces and control characters) at either end: what a
// reverse search looks for.
std::string_view TrimControlsAndSpaces(std::string_view text);

// The state of a query whose text holds characters that GBK cannot hold: it is not run, as no
// table can contain them, and the message says so.
FindState UnsupportedTextState();

// The step that resolves the state's Number in `table` (null: an empty table) for the bounds,
// label and key kind of `parameters`:
// - Number 0 (not a number, or zero): a reverse search for `text` trimmed of bytes <= 0x20;
// - outside Lowest .. Highest: Message "不正确的" + label;
// - otherwise the key is looked up; six-digit keys fall back to shorter prefixes padded with
//   zeros (d1..d6, d1..d50, d1..d400, d1d2d3000, d1d20000, d100000);
// - not found: Message "未到到指定的" + label.
void ResolveKey(FindState& state, std::string_view text, const KeyedTextTable* table,
                const ModeParameters& parameters);

} // namespace quenlo
