#pragma once

#include "platform/core/ByteSource.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quenlo {

// The ELF section that carries the program's version resource.
inline constexpr std::string_view kVersionSectionName = ".quenlo.version";

// A version resource is at most 65535 bytes: its length is a 16-bit word.
inline constexpr std::uint64_t kMaxVersionResourceSize = 0xFFFF;

// Where bytes lie in a file.
struct FileRange {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

// The section `name` of a little-endian ELF file (32- or 64-bit), when it has file content.
std::optional<FileRange> FindElfSection(const ByteSource& file, std::string_view name);

// The RT_VERSION resource (ID 1, its first language) of a PE32 or PE32+ file. The size is cut to
// the bytes that the file actually holds there.
std::optional<FileRange> FindPeVersionResource(const ByteSource& file);

// The first bytes, at most kMaxVersionResourceSize, of the version resource of an ELF or PE file;
// nothing when the file has none or cannot be read.
std::optional<std::vector<std::byte>> ReadVersionResource(const ByteSource& file);

} // namespace quenlo
