#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quenlo {

// The five kinds of query, in the order in which the window tests its radio buttons.
enum class LookupMode { Mobile, City, Country, PostCode, IDCard };

// What a mode checks the number against and how it shows its rows. For Mobile the bounds apply
// to the area code that the segment yields, not to the typed number.
struct ModeParameters {
    std::int32_t Lowest;
    std::int32_t Highest;
    std::string_view Label;  // GBK; the messages end with it
    std::string_view Prefix; // written before every key in the result rows
    bool SixDigitKey;        // keys are six digits and fall back to shorter prefixes
};

const ModeParameters& ParametersOf(LookupMode mode);

} // namespace quenlo
