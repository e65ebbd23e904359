#include "query/QueryKind.h"

#include "base/GbkBytes.h"

#include <array>

namespace quenlo {
namespace {

constexpr std::array<std::string_view, 2> kProvinceCity{"province", "city"};
constexpr std::array<std::string_view, 1> kCountry{"country"};
constexpr std::array<std::string_view, 2> kProvincePlace{"province", "place"};
constexpr std::array<std::string_view, 3> kRegion{"province", "prefecture", "county"};
constexpr std::array<std::string_view, 7> kPhone{"province", "city",      "area_code", "carrier",
                                                 "type",     "extension", "note"};
constexpr std::array<std::string_view, 11> kId{
    "birth_date", "sex",           "age",          "region_code", "province", "prefecture",
    "county",     "region_status", "region_years", "today",       "reason"};
constexpr std::array<std::string_view, 7> kRegionHistory{
    "province", "prefecture", "county", "first_year", "last_year", "level", "successors"};

struct KindEntry {
    QueryKind Kind;
    std::string_view Name;
    std::optional<LookupMode> Mode;
    std::span<const std::string_view> Parts;
};

constexpr std::array<KindEntry, 9> kKinds{{
    {QueryKind::Mobile, "mobile", LookupMode::Mobile, kProvinceCity},
    {QueryKind::City, "city", LookupMode::City, kProvinceCity},
    {QueryKind::Country, "country", LookupMode::Country, kCountry},
    {QueryKind::PostCode, "postcode", LookupMode::PostCode, kProvincePlace},
    {QueryKind::IDCard, "idcard", LookupMode::IDCard, kRegion},
    {QueryKind::None, "none", std::nullopt, {}},
    {QueryKind::Phone, "phone", std::nullopt, kPhone},
    {QueryKind::Id, "id", std::nullopt, kId},
    {QueryKind::Region, "region", std::nullopt, kRegionHistory},
}};

const KindEntry& EntryOf(QueryKind kind) {
    return kKinds[static_cast<std::size_t>(kind)];
}

} // namespace

std::optional<QueryKind> KindFromName(std::string_view name) {
    for (const KindEntry& entry : kKinds)
        if (SameUpperCased(entry.Name, name))
            return entry.Kind;
    return std::nullopt;
}

std::string KindNames() {
    std::string names;
    for (const KindEntry& entry : kKinds)
        names += (names.empty() ? "" : ", ") + std::string(entry.Name);
    return names;
}

std::optional<LookupMode> LookupModeOf(QueryKind kind) {
    return EntryOf(kind).Mode;
}

std::span<const std::string_view> PartNamesOf(QueryKind kind) {
    return EntryOf(kind).Parts;
}

} // namespace quenlo
