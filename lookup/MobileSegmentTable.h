#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace quenlo {

class TCustomMemoryStream;
class TStream;

// The area code of every mobile number segment 1300000 .. 1399999, without its leading "0"
// (10 stands for 010); 0 where no region is known. Empty until loaded.
class MobileSegmentTable {
public:
    static constexpr std::int32_t kFirstSegment = 1300000;
    static constexpr std::int32_t kLastSegment = 1399999;
    static constexpr std::int32_t kEntryCount = kLastSegment - kFirstSegment + 1;

    MobileSegmentTable() = default;
    explicit MobileSegmentTable(TStream& stream) { LoadFromStream(stream); }

    // Sizes the table to kEntryCount entries of 0 and reads them from the stream, two bytes
    // each, low byte first. A stream with fewer bytes fills the leading entries and then raises
    // EReadError; bytes after the last entry are not read.
    void LoadFromStream(TStream& stream);
    // As LoadFromStream, but entries are read where the stream holds its bytes: the table keeps
    // the stream instead of a copy of the entries.
    void LoadFromMemory(std::unique_ptr<TCustomMemoryStream> stream);
    // Leaves the table with no entries.
    void Clear();

    std::int32_t Count() const { return static_cast<std::int32_t>(entries_.size() / 2); }
    // Entry i; EListError unless 0 <= i < Count.
    std::uint16_t Entry(std::int32_t i) const;
    // The area code of `segment`, or 0 when the table holds none for it (outside the range, or
    // not loaded).
    std::uint16_t AreaCodeOf(std::int32_t segment) const;

private:
    static constexpr std::size_t kTableBytes = kEntryCount * 2;

    void Keep(std::unique_ptr<TCustomMemoryStream> stream);

    std::shared_ptr<const TCustomMemoryStream> source_; // holds the bytes that entries_ views
    std::span<const std::byte> entries_;                // two bytes an entry, low byte first
};

} // namespace quenlo
