#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quenlo {

class TStream;

// What the phone table knows of a mobile segment. Text fields are GBK and live as long as the
// table.
struct PhoneRecord {
    std::string_view AreaCode; // with its leading "0": "0755"
    std::string_view Province;
    std::string_view City;
    std::string_view Carrier; // 移动, 联通, 电信, 广电, 移动虚拟 ...
};

// Province, city, area code and carrier of today's mobile segments (the first seven digits of
// an 11-digit number), kept as runs of segments that share a record. Empty until loaded.
class PhoneTable {
public:
    PhoneTable() = default;
    explicit PhoneTable(TStream& stream) { LoadFromStream(stream); }
    // The records point into the table's own text.
    PhoneTable(const PhoneTable&) = delete;
    PhoneTable& operator=(const PhoneTable&) = delete;

    // Replaces the table by the one in the stream (layout in data/tables/phone.py). A stream
    // that is short or inconsistent raises EReadError and leaves the table empty.
    void LoadFromStream(TStream& stream);
    void Clear();

    // The record of `segment`, or null when the table holds none for it.
    const PhoneRecord* Find(std::int32_t segment) const;

    std::int32_t FirstSegment() const { return firstSegment_; }
    std::int32_t SegmentCount() const { return segmentCount_; }
    std::size_t RecordCount() const { return records_.size(); }

private:
    static constexpr std::uint32_t kBlockBits = 8; // 256 segments per block

    void Read(TStream& stream);
    void CheckRuns() const;

    std::int32_t firstSegment_ = 0;
    std::int32_t segmentCount_ = 0;
    std::vector<std::uint32_t> blockRuns_;  // first run of each block, then the run count
    std::vector<std::uint8_t> runStarts_;   // first segment of each run, within its block
    std::vector<std::uint16_t> runRecords_; // 0: unknown; n: records_[n - 1]
    std::string text_;
    std::vector<PhoneRecord> records_;
};

} // namespace quenlo
