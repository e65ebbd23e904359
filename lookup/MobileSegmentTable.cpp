#include "lookup/MobileSegmentTable.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Stream.h"

#include <bit>

namespace quenlo {

void MobileSegmentTable::LoadFromStream(TStream& stream) {
    entries_.assign(kEntryCount, 0);
    const std::int64_t wanted = static_cast<std::int64_t>(entries_.size() * sizeof(std::uint16_t));
    const std::int64_t read = stream.Read(entries_.data(), wanted);
    if constexpr (std::endian::native == std::endian::big)
        for (std::uint16_t& entry : entries_)
            entry = static_cast<std::uint16_t>(entry << 8 | entry >> 8);
    if (read != wanted)
        throw EReadError();
}

std::uint16_t MobileSegmentTable::Entry(std::int32_t i) const {
    if (i < 0 || i >= Count())
        throw EListError(i);
    return entries_[static_cast<std::size_t>(i)];
}

std::uint16_t MobileSegmentTable::AreaCodeOf(std::int32_t segment) const {
    if (segment < kFirstSegment || segment - kFirstSegment >= Count())
        return 0;
    return entries_[static_cast<std::size_t>(segment - kFirstSegment)];
}

} // namespace quenlo
