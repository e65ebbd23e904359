#include "query/OwnVersion.h"

#include "platform/core/ByteSource.h"
#include "platform/core/VersionFields.h"

#include <filesystem>

namespace quenlo {

std::optional<std::string> OwnVersion() {
    const FileByteSource self{std::filesystem::path("/proc/self/exe")};
    const VersionFields fields = ReadVersionFields(self);
    if (!self.Error().empty() || (fields.Major | fields.Minor | fields.Release | fields.Build) == 0)
        return std::nullopt;
    return std::to_string(fields.Major) + '.' + std::to_string(fields.Minor) + '.' +
           std::to_string(fields.Release) + '.' + std::to_string(fields.Build);
}

} // namespace quenlo
