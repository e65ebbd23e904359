#pragma once

#include "platform/core/ByteSource.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace quenlo {

// The version information of an executable file, read by path as the Windows version library
// offers it: the resource found in an ELF file's section ".quenlo.version" or in a PE file's
// resources (RT_VERSION). The resource is outside input; what cannot be read is absent.
//
// The information is the raw VS_VERSIONINFO block followed by room for the GBK forms of its texts,
// so that a query can point into it as the ANSI version query does.

// Bytes needed for the version information of `fileName`; 0 when the file has none or cannot be
// read.
std::uint32_t GetFileVersionInfoSize(const QString& fileName);
std::uint32_t GetFileVersionInfoSize(const ByteSource& file);

// Reads the version information of `fileName` into `data`, which must hold at least
// GetFileVersionInfoSize() bytes. False when the file has none, cannot be read or `data` is short.
bool GetFileVersionInfo(const QString& fileName, std::span<std::byte> data);
bool GetFileVersionInfo(const ByteSource& file, std::span<std::byte> data);

// Looks up `subBlock` (GBK) in version information that GetFileVersionInfo() filled:
// "\" for the fixed file information, "\VarFileInfo\Translation", "\StringFileInfo\<table>\<key>";
// the leading backslash may be left out and keys compare ignoring letter case. A binary value is
// viewed as it stands. A text value ends at its first zero character or at the end of its value,
// is converted to GBK ('?' for a character that GBK lacks) into the room behind the block and is
// viewed there, followed by a zero byte. False when there is no such value.
bool VerQueryValue(std::span<std::byte> data, std::string_view subBlock,
                   std::span<const std::byte>& value);

} // namespace quenlo
