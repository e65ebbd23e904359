#include "lookup/PhoneTables.h"

namespace quenlo {

PhoneTables::PhoneTables(const InfoOpener& open, PhoneOverlay overlay)
    : segments_(open("Phone")), landlines_(open("Landline")), overlay_(std::move(overlay)) {
    versions_.LoadFromMemory(open("PhoneVersion"));
}

std::vector<std::string> PhoneTables::DataVersions() const {
    std::vector<std::string> lines;
    for (std::int32_t i = 0; i < versions_.Count(); ++i)
        lines.push_back(std::string(versions_.Names(i)) + ": " +
                        std::string(versions_.ValueFromIndex(i)));
    if (!overlay_.Empty())
        lines.push_back("overlay: " + std::to_string(overlay_.EntryCount()) + " entries, " +
                        std::to_string(OverlayOverrides()) + " overriding the shipped data");
    return lines;
}

// Segments and area codes of the overlay that the shipped tables know too.
std::size_t PhoneTables::OverlayOverrides() const {
    std::size_t overrides = 0;
    for (const std::int32_t segment : overlay_.Segments())
        overrides += segments_.Find(segment) ? 1 : 0;
    for (const std::string_view code : overlay_.AreaCodes())
        overrides += landlines_.Find(code).empty() ? 0 : 1;
    return overrides;
}

} // namespace quenlo
