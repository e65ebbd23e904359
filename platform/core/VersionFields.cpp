#include "platform/core/VersionFields.h"

#include "base/LittleEndian.h"
#include "platform/core/VersionResource.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>
#include <utility>
#include <vector>

namespace quenlo {
namespace {

// VS_FIXEDFILEINFO: signature, structure version, file version (most, least significant double
// word), product version, flags, OS, type, subtype, date; 13 double words.
constexpr std::size_t kFixedFileInfoSize = 52;
constexpr std::size_t kFileVersionMsAt = 8;
constexpr std::size_t kFileVersionLsAt = 12;

// Language and code page, two words each.
constexpr std::size_t kTranslationSize = 4;

using StringField = std::string VersionFields::*;
constexpr std::array<std::pair<const char*, StringField>, 10> kStringFields{{
    {"CompanyName", &VersionFields::CompanyName},
    {"ProductName", &VersionFields::ProductName},
    {"ProductVersion", &VersionFields::ProductVersion},
    {"FileVersion", &VersionFields::FileVersion},
    {"FileDescription", &VersionFields::FileDescription},
    {"InternalName", &VersionFields::InternalName},
    {"OriginalFilename", &VersionFields::OriginalFilename},
    {"LegalCopyright", &VersionFields::LegalCopyright},
    {"LegalTrademarks", &VersionFields::LegalTrademarks},
    {"Comments", &VersionFields::Comments},
}};

// "StringFileInfo\LLLLCCCC\" for the language and code page, upper-case hexadecimal.
std::string StringTablePrefix(std::span<const std::byte> translation) {
    std::array<char, 32> prefix{};
    std::snprintf(prefix.data(), prefix.size(), "StringFileInfo\\%.4X%.4X\\",
                  unsigned{Le16(translation, 0)}, unsigned{Le16(translation, 2)});
    return prefix.data();
}

// The text a query points to, up to its terminating zero; empty when the query fails.
std::string QueryText(std::span<std::byte> info, const std::string& subBlock) {
    std::span<const std::byte> value;
    if (!VerQueryValue(info, subBlock, value))
        return {};
    const auto* text = reinterpret_cast<const char*>(value.data());
    return {text, std::find(text, text + value.size(), '\0')};
}

void QueryFields(std::span<std::byte> info, VersionFields& fields) {
    std::span<const std::byte> fixed;
    if (VerQueryValue(info, "\\", fixed) && fixed.size() >= kFixedFileInfoSize) {
        const std::uint32_t ms = Le32(fixed, kFileVersionMsAt);
        const std::uint32_t ls = Le32(fixed, kFileVersionLsAt);
        fields.Major = static_cast<std::int32_t>(ms >> 16);
        fields.Minor = static_cast<std::int32_t>(ms & 0xFFFF);
        fields.Release = static_cast<std::int32_t>(ls >> 16);
        fields.Build = static_cast<std::int32_t>(ls & 0xFFFF);
    }

    std::span<const std::byte> translation;
    if (!VerQueryValue(info, "\\VarFileInfo\\Translation", translation) ||
        translation.size() < kTranslationSize)
        return;
    const std::string prefix = StringTablePrefix(translation);
    for (const auto& [key, field] : kStringFields)
        fields.*field = QueryText(info, prefix + key);
}

} // namespace

VersionFields ReadVersionFields(const ByteSource& file) {
    VersionFields fields;
    const std::uint32_t size = GetFileVersionInfoSize(file);
    if (size == 0)
        return fields;
    std::vector<std::byte> info(size);
    if (GetFileVersionInfo(file, info))
        QueryFields(info, fields);
    return fields;
}

} // namespace quenlo
