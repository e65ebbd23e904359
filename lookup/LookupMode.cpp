#include "lookup/LookupMode.h"

#include <array>

namespace quenlo {
namespace {

struct ModeEntry {
    LookupMode Mode;
    std::string_view CommandName;
    ModeParameters Parameters;
};

// Labels in GBK: 手机号前七位, 城市区号, 国家代号, 邮政编码, 身份证前六位.
constexpr std::array<ModeEntry, 5> kModes{{
    {LookupMode::Mobile,
     "mobile",
     {10, 999, "\xCA\xD6\xBB\xFA\xBA\xC5\xC7\xB0\xC6\xDF\xCE\xBB", "0", false}},
    {LookupMode::City, "city", {10, 999, "\xB3\xC7\xCA\xD0\xC7\xF8\xBA\xC5", "0", false}},
    {LookupMode::Country, "country", {1, 99999, "\xB9\xFA\xBC\xD2\xB4\xFA\xBA\xC5", "00", false}},
    {LookupMode::PostCode,
     "postcode",
     {10000, 999999, "\xD3\xCA\xD5\xFE\xB1\xE0\xC2\xEB", "", true}},
    {LookupMode::IDCard,
     "idcard",
     {100000, 999999, "\xC9\xED\xB7\xDD\xD6\xA4\xC7\xB0\xC1\xF9\xCE\xBB", "", true}},
}};

const ModeEntry& EntryOf(LookupMode mode) {
    return kModes[static_cast<std::size_t>(mode)];
}

} // namespace

const ModeParameters& ParametersOf(LookupMode mode) {
    return EntryOf(mode).Parameters;
}

std::string_view CommandName(LookupMode mode) {
    return EntryOf(mode).CommandName;
}

std::optional<LookupMode> ModeFromCommandName(std::string_view name) {
    for (const ModeEntry& entry : kModes)
        if (entry.CommandName == name)
            return entry.Mode;
    return std::nullopt;
}

} // namespace quenlo
