#include "platform/core/VersionResourceLocator.h"

#include <algorithm>

namespace quenlo {

std::optional<std::vector<std::byte>> ReadVersionResource(const ByteSource& file) {
    std::optional<FileRange> range = FindElfSection(file, kVersionSectionName);
    if (!range)
        range = FindPeVersionResource(file);
    if (!range)
        return std::nullopt;
    return file.Read(range->offset, std::min(range->size, kMaxVersionResourceSize));
}

} // namespace quenlo
