#include "server/TableSnapshot.h"

#include "base/Exceptions.h"
#include "base/GbkCodec.h"
#include "platform/core/Resources.h"
#include "query/LocalToday.h"
#include "server/ServedKinds.h"
#include "query/OverlayFile.h"
#include "query/OwnVersion.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace quenlo {
namespace {

std::string ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!file.is_open() || file.bad())
        throw std::runtime_error("cannot read the overlay file " + path);
    return bytes;
}

std::string HexHashOf(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325u; // 64-bit FNV-1a
    for (const char c : bytes)
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex(16, '0');
    for (int i = 15; i >= 0; --i, hash >>= 4)
        hex[static_cast<std::size_t>(i)] = kDigits[hash & 0xF];
    return hex;
}

PhoneOverlay ReadOverlay(const std::string& path) {
    std::variant<PhoneOverlay, std::string> overlay = ReadOverlayFile(path);
    if (const std::string* problem = std::get_if<std::string>(&overlay))
        throw std::runtime_error(*problem);
    return std::move(std::get<PhoneOverlay>(overlay));
}

} // namespace

TableSnapshot::TableSnapshot(const std::string& overlayPath)
    : dataVersion_(OwnVersion().value_or("unknown")) {
    // The id kind's today (ages, the latest birth date) is the day of the load.
    const CivilDate today = LocalToday();
    PhoneOverlay overlay;
    if (!overlayPath.empty()) {
        dataVersion_ += "+overlay-" + HexHashOf(ReadWholeFile(overlayPath));
        overlay = ReadOverlay(overlayPath);
    }
    for (const auto& [kind, route] : ServedKinds()) {
        const auto index = static_cast<std::size_t>(kind);
        if (runners_.size() <= index)
            runners_.resize(index + 1);
        runners_[index] = std::make_unique<const QueryRunner>(
            kind, OpenInfoResource, today,
            kind == QueryKind::Phone ? std::move(overlay) : PhoneOverlay());
    }
}

CurrentTables::CurrentTables(std::string overlayPath)
    : overlayPath_(std::move(overlayPath)),
      current_(std::make_shared<const TableSnapshot>(overlayPath_)) {}

std::optional<std::string> CurrentTables::Reload() {
    const std::lock_guard lock(reloading_);
    try {
        current_.store(std::make_shared<const TableSnapshot>(overlayPath_));
        return std::nullopt;
    } catch (const Exception& e) {
        return GbkToUtf8(e.Message());
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
}

} // namespace quenlo
