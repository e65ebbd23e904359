#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace quenlo {

class TCustomMemoryStream;

// What a phone table knows of a mobile segment or an area code. Text fields are GBK and live as
// long as the table.
struct PhoneRecord {
    std::string_view AreaCode; // with its leading "0": "0755"
    std::string_view Province; // today's official names: 广东省, 北京市
    std::string_view City;     // 广州市; a municipality is its own city: 北京市
    std::string_view Carrier; // the block's original carrier: 移动, 联通, 电信, 广电, 移动虚拟 ...
    std::string_view Note;       // 现用区号0851, or an overlay entry's note; mostly empty
    std::size_t OverlayLine = 0; // the line of the overlay file the record comes from; 0 if none
};

// Province, city, area code and carrier of today's mobile segments (the first seven digits of
// an 11-digit number), kept as runs of segments that share a record. Empty until loaded.
class PhoneTable {
public:
    PhoneTable() = default;
    // Takes the stream and reads the table in its bytes where they lie (layout in
    // data/tables/phone.py), so that a table built into the program is not copied. Bytes that
    // are short, or whose blocks or records do not fit, raise EReadError.
    explicit PhoneTable(std::unique_ptr<TCustomMemoryStream> stream);
    PhoneTable(PhoneTable&&) noexcept;
    PhoneTable& operator=(PhoneTable&&) noexcept;
    ~PhoneTable();

    // The record of `segment`; nothing when the table holds none for it.
    std::optional<PhoneRecord> Find(std::int32_t segment) const;

    std::int32_t FirstSegment() const { return firstSegment_; }
    std::int32_t SegmentCount() const { return segmentCount_; }
    std::size_t RecordCount() const { return records_.size(); }

private:
    static constexpr std::uint32_t kBlockBits = 8; // 256 segments per block

    std::uint32_t BlockRun(std::size_t block) const;
    std::uint16_t RunRecord(std::size_t run) const;
    void PlaceRecords(std::size_t count);
    void CheckBlocks() const;

    std::unique_ptr<TCustomMemoryStream> stream_;
    std::int32_t firstSegment_ = 0;
    std::int32_t segmentCount_ = 0;
    // Views of the stream's bytes, integers little-endian:
    std::span<const std::byte> blockRuns_;  // uint32: first run of each block, run count
    std::span<const std::byte> runStarts_;  // uint8: first segment of a run, in its block
    std::span<const std::byte> runRecords_; // uint16: 0 unknown, n the record on line n
    std::string_view text_;                 // the records, one per line
    // Where each record lies in text_: 8 bytes a record rather than the 64 of its views, so that
    // loading the table writes little memory.
    struct RecordPlace {
        std::uint32_t start;
        std::array<std::uint8_t, 4> lengths; // of area code, province, city, carrier
    };
    std::vector<RecordPlace> records_;
};

} // namespace quenlo
