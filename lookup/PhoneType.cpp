#include "lookup/PhoneType.h"

#include <array>

namespace quenlo {
namespace {

struct TypeNames {
    std::string_view Word;
    std::string_view Label;
};

constexpr std::array<TypeNames, 11> kTypeNames{{
    {"", ""},
    {"mobile", "\xCA\xD6\xBB\xFA"},                              // 手机
    {"landline", "\xB9\xCC\xB6\xA8\xB5\xE7\xBB\xB0"},            // 固定电话
    {"tollfree", "800\xC3\xE2\xB7\xD1\xB5\xE7\xBB\xB0"},         // 800免费电话
    {"sharedcost", "400\xBA\xC5\xC2\xEB"},                       // 400号码
    {"service", "\xB7\xFE\xCE\xF1\xBA\xC5\xC2\xEB"},             // 服务号码
    {"hotline", "\xB9\xAB\xD2\xE6\xC8\xC8\xCF\xDF"},             // 公益热线
    {"emergency", "\xBD\xF4\xBC\xB1\xBA\xC5\xC2\xEB"},           // 紧急号码
    {"sms", "\xB6\xCC\xD0\xC5\xB7\xFE\xCE\xF1\xBA\xC5\xC2\xEB"}, // 短信服务号码
    {"iot", "\xCE\xEF\xC1\xAA\xCD\xF8\xBA\xC5\xC2\xEB"},         // 物联网号码
    {"satellite", "\xCE\xC0\xD0\xC7\xB5\xE7\xBB\xB0"},           // 卫星电话
}};

const TypeNames& NamesOf(PhoneType type) {
    return kTypeNames[static_cast<std::size_t>(type)];
}

} // namespace

std::string_view PhoneTypeWord(PhoneType type) {
    return NamesOf(type).Word;
}

std::string_view PhoneTypeLabel(PhoneType type) {
    return NamesOf(type).Label;
}

} // namespace quenlo
