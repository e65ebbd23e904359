#include "lookup/LookupMode.h"

#include <array>

namespace quenlo {
namespace {

// Labels in GBK: 手机号前七位, 城市区号, 国家代号, 邮政编码, 身份证前六位; in the order of
// LookupMode.
constexpr std::array<ModeParameters, 5> kModes{{
    {10, 999, "\xCA\xD6\xBB\xFA\xBA\xC5\xC7\xB0\xC6\xDF\xCE\xBB", "0", false},
    {10, 999, "\xB3\xC7\xCA\xD0\xC7\xF8\xBA\xC5", "0", false},
    {1, 99999, "\xB9\xFA\xBC\xD2\xB4\xFA\xBA\xC5", "00", false},
    {10000, 999999, "\xD3\xCA\xD5\xFE\xB1\xE0\xC2\xEB", "", true},
    {100000, 999999, "\xC9\xED\xB7\xDD\xD6\xA4\xC7\xB0\xC1\xF9\xCE\xBB", "", true},
}};

} // namespace

const ModeParameters& ParametersOf(LookupMode mode) {
    return kModes[static_cast<std::size_t>(mode)];
}

} // namespace quenlo
