#pragma once

#include "lookup/InfoOpener.h"
#include "lookup/KeyedTextTable.h"
#include "lookup/LandlineTable.h"
#include "lookup/PhoneOverlay.h"
#include "lookup/PhoneTable.h"

#include <string>
#include <string_view>
#include <vector>

namespace quenlo {

// The tables of the command line's phone kind: today's mobile segments ("Phone"), today's area
// codes ("Landline"), their data versions ("PhoneVersion") and the user's overlay over both.
class PhoneTables {
public:
    PhoneTables() = default;
    explicit PhoneTables(const InfoOpener& open, PhoneOverlay overlay = {});
    PhoneTables(PhoneTables&&) noexcept = default;
    PhoneTables& operator=(PhoneTables&&) noexcept = default;

    const PhoneTable& Segments() const { return segments_; }
    const LandlineTable& Landlines() const { return landlines_; }
    const PhoneOverlay& Overlay() const { return overlay_; }

    // One line per table, "phone: 2025-02 (517,258 segments)", and with an overlay
    // "overlay: 3 entries, 1 overriding the shipped data".
    std::vector<std::string> DataVersions() const;

private:
    std::size_t OverlayOverrides() const;

    PhoneTable segments_;
    LandlineTable landlines_;
    KeyedTextTable versions_;
    PhoneOverlay overlay_;
};

} // namespace quenlo
