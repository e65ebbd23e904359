#include "framework/FVI.h"

#include "platform/core/FixedFileVersion.h"
#include "platform/core/Gbk.h"
#include "platform/core/LittleEndian.h"
#include "platform/core/VersionResource.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>
#include <utility>
#include <vector>

namespace {

// Language and code page, two words each.
constexpr std::size_t kTranslationSize = 4;

using StringField = std::string TFileVerInfo::*;
constexpr std::array<std::pair<const char*, StringField>, 10> kStringFields{{
    {"CompanyName", &TFileVerInfo::CompanyName},
    {"ProductName", &TFileVerInfo::ProductName},
    {"ProductVersion", &TFileVerInfo::ProductVersion},
    {"FileVersion", &TFileVerInfo::FileVersion},
    {"FileDescription", &TFileVerInfo::FileDescription},
    {"InternalName", &TFileVerInfo::InternalName},
    {"OriginalFilename", &TFileVerInfo::OriginalFilename},
    {"LegalCopyright", &TFileVerInfo::LegalCopyright},
    {"LegalTrademarks", &TFileVerInfo::LegalTrademarks},
    {"Comments", &TFileVerInfo::Comments},
}};

// "StringFileInfo\LLLLCCCC\" for the language and code page, upper-case hexadecimal.
std::string StringTablePrefix(std::span<const std::byte> translation) {
    std::array<char, 32> prefix{};
    std::snprintf(prefix.data(), prefix.size(), "StringFileInfo\\%.4X%.4X\\",
                  unsigned{quenlo::Le16(translation, 0)}, unsigned{quenlo::Le16(translation, 2)});
    return prefix.data();
}

// The text a query points to, up to its terminating zero; empty when the query fails.
std::string QueryText(std::span<std::byte> info, const std::string& subBlock) {
    std::span<const std::byte> value;
    if (!quenlo::VerQueryValue(info, subBlock, value))
        return {};
    const auto* text = reinterpret_cast<const char*>(value.data());
    return {text, std::find(text, text + value.size(), '\0')};
}

} // namespace

TFileVerInfo::TFileVerInfo(const std::string& FileName) {
    const QString path = quenlo::GbkToUnicode(FileName);
    const std::uint32_t size = quenlo::GetFileVersionInfoSize(path);
    if (size == 0)
        return;
    std::vector<std::byte> info(size);
    if (!quenlo::GetFileVersionInfo(path, info))
        return;

    std::span<const std::byte> fixed;
    if (quenlo::VerQueryValue(info, "\\", fixed)) {
        if (const auto version = quenlo::FixedFileVersion(fixed)) {
            Major = (*version)[0];
            Minor = (*version)[1];
            Release = (*version)[2];
            Build = (*version)[3];
        }
    }

    std::span<const std::byte> translation;
    if (!quenlo::VerQueryValue(info, "\\VarFileInfo\\Translation", translation) ||
        translation.size() < kTranslationSize)
        return;
    const std::string prefix = StringTablePrefix(translation);
    for (const auto& [key, field] : kStringFields)
        this->*field = QueryText(info, prefix + key);
}
