#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Builds VS_VERSIONINFO nodes byte by byte, so that tests can state well-formed and malformed
// blocks alike.
namespace version_block {

using Bytes = std::vector<std::byte>;

inline void AppendWord(Bytes& bytes, std::uint16_t word) {
    bytes.push_back(static_cast<std::byte>(word & 0xFF));
    bytes.push_back(static_cast<std::byte>(word >> 8));
}

inline void PadTo4(Bytes& bytes) {
    while (bytes.size() % 4 != 0)
        bytes.push_back(std::byte{0});
}

inline Bytes Utf16(std::u16string_view text) {
    Bytes bytes;
    for (char16_t unit : text)
        AppendWord(bytes, unit);
    return bytes;
}

// A node; `length` states a wrong wLength, `keyTerminated` false leaves the key without its zero.
inline Bytes Build(std::u16string_view key, const Bytes& value, std::uint16_t valueLength,
                   bool text, const std::vector<Bytes>& children = {},
                   std::optional<std::uint16_t> length = std::nullopt, bool keyTerminated = true) {
    Bytes bytes(6);
    const Bytes keyBytes = Utf16(key);
    bytes.insert(bytes.end(), keyBytes.begin(), keyBytes.end());
    if (keyTerminated) {
        AppendWord(bytes, 0);
        PadTo4(bytes);
    }
    bytes.insert(bytes.end(), value.begin(), value.end());
    for (const Bytes& child : children) {
        PadTo4(bytes);
        bytes.insert(bytes.end(), child.begin(), child.end());
    }
    Bytes header;
    AppendWord(header, length.value_or(static_cast<std::uint16_t>(bytes.size())));
    AppendWord(header, valueLength);
    AppendWord(header, text ? 1 : 0);
    std::copy(header.begin(), header.end(), bytes.begin());
    return bytes;
}

// A string value with its terminating zero, its length counted in characters.
inline Bytes Text(std::u16string_view key, std::u16string_view text) {
    Bytes value = Utf16(text);
    AppendWord(value, 0);
    return Build(key, value, static_cast<std::uint16_t>(text.size() + 1), true);
}

inline Bytes Block(std::u16string_view key, std::vector<Bytes> children) {
    return Build(key, {}, 0, true, children);
}

// A fixed file information of file version ms.ls and product version 9.9.9.9.
inline Bytes FixedFileInfo(std::uint32_t fileMs, std::uint32_t fileLs) {
    Bytes value;
    for (std::uint32_t dword : {0xFEEF04BDu, 0x00010000u, fileMs, fileLs, 0x00090009u, 0x00090009u,
                                0x3Fu, 0u, 4u, 1u, 0u, 0u, 0u}) {
        AppendWord(value, static_cast<std::uint16_t>(dword & 0xFFFF));
        AppendWord(value, static_cast<std::uint16_t>(dword >> 16));
    }
    return value;
}

inline Bytes Root(Bytes fixed, std::vector<Bytes> children) {
    const auto size = static_cast<std::uint16_t>(fixed.size());
    return Build(u"VS_VERSION_INFO", fixed, size, false, children);
}

inline Bytes Translation(std::uint16_t language, std::uint16_t codePage) {
    Bytes value;
    AppendWord(value, language);
    AppendWord(value, codePage);
    return Block(u"VarFileInfo", {Build(u"Translation", value, 4, false)});
}

// The version information that GetFileVersionInfo makes of a block: the block, then its room.
inline Bytes Info(const Bytes& block) {
    Bytes info = block;
    info.resize(2 * block.size() + 1);
    return info;
}

} // namespace version_block
