#include "tools/OwnVersion.h"

#include "platform/core/FixedFileVersion.h"
#include "platform/core/VersionResource.h"

#include <vector>

namespace quenlo {

std::optional<std::string> OwnVersion() {
    const QString self = QStringLiteral("/proc/self/exe");
    std::vector<std::byte> info(GetFileVersionInfoSize(self));
    std::span<const std::byte> fixed;
    if (info.empty() || !GetFileVersionInfo(self, info) || !VerQueryValue(info, "\\", fixed))
        return std::nullopt;
    const auto version = FixedFileVersion(fixed);
    if (!version)
        return std::nullopt;
    return std::to_string((*version)[0]) + '.' + std::to_string((*version)[1]) + '.' +
           std::to_string((*version)[2]) + '.' + std::to_string((*version)[3]);
}

} // namespace quenlo
