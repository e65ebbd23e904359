#pragma once

#include "platform/core/LittleEndian.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace quenlo {

// The file version of a VS_FIXEDFILEINFO block (the value of the version query "\"): major,
// minor, release, build. The block is 13 double words: signature, structure version, file version
// (most, least significant double word), product version, flags, OS, type, subtype, date.
// Nothing when the block is too short.
inline std::optional<std::array<std::uint16_t, 4>>
FixedFileVersion(std::span<const std::byte> fixed) {
    constexpr std::size_t kFixedFileInfoSize = 52;
    constexpr std::size_t kFileVersionMsAt = 8;
    constexpr std::size_t kFileVersionLsAt = 12;
    if (fixed.size() < kFixedFileInfoSize)
        return std::nullopt;
    const std::uint32_t ms = Le32(fixed, kFileVersionMsAt);
    const std::uint32_t ls = Le32(fixed, kFileVersionLsAt);
    return std::array<std::uint16_t, 4>{
        static_cast<std::uint16_t>(ms >> 16), static_cast<std::uint16_t>(ms & 0xFFFF),
        static_cast<std::uint16_t>(ls >> 16), static_cast<std::uint16_t>(ls & 0xFFFF)};
}

} // namespace quenlo
