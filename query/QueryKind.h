#pragma once

#include "lookup/LookupMode.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quenlo {

// The kinds of query of the command line: the window's five, "none" (no kind chosen, which lists
// nothing) and the command line's own "phone", "id" and "region".
enum class QueryKind { Mobile, City, Country, PostCode, IDCard, None, Phone, Id, Region };

// The kind named `name` on the command line, ignoring letter case.
std::optional<QueryKind> KindFromName(std::string_view name);

// "mobile, city, country, postcode, idcard, none, phone, id, region": the names, for messages.
std::string KindNames();

// The window's kind behind `kind`; nothing for None and the command line's own kinds.
std::optional<LookupMode> LookupModeOf(QueryKind kind);

// Names of the fields a record of `kind` gives after its key, in order.
std::span<const std::string_view> PartNamesOf(QueryKind kind);

} // namespace quenlo
