#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace quenlo {

// Unsigned little-endian integer of `Width` bytes at `offset` in `bytes`; 0 when it does not lie
// wholly inside, so that a field cut off by the end of a block reads as absent.
template <std::size_t Width>
std::uint64_t LittleEndianAt(std::span<const std::byte> bytes, std::size_t offset) {
    if (offset > bytes.size() || bytes.size() - offset < Width)
        return 0;
    static_assert(Width <= sizeof(std::uint64_t));
    // The bytes land in the low-order end of `value` on a little-endian machine and in the
    // high-order end, reversed, on a big-endian one.
    std::uint64_t value = 0;
    std::memcpy(&value, bytes.data() + offset, Width);
    if constexpr (std::endian::native == std::endian::big)
        value = __builtin_bswap64(value);
    return value;
}

inline std::uint16_t Le16(std::span<const std::byte> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(LittleEndianAt<2>(bytes, offset));
}

inline std::uint32_t Le32(std::span<const std::byte> bytes, std::size_t offset) {
    return static_cast<std::uint32_t>(LittleEndianAt<4>(bytes, offset));
}

inline std::uint64_t Le64(std::span<const std::byte> bytes, std::size_t offset) {
    return LittleEndianAt<8>(bytes, offset);
}

} // namespace quenlo
