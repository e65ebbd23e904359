#include "lookup/PhoneTable.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Stream.h"

#include <algorithm>
#include <bit>

namespace quenlo {
namespace {

// Segments are the first seven digits of a mobile number, which starts with 1.
constexpr std::int64_t kLowestSegment = 1000000;
constexpr std::int64_t kSegmentEnd = 2000000;
constexpr std::size_t kHeaderFields = 5;

void Require(bool condition) {
    if (!condition)
        throw EReadError();
}

std::uint32_t FromLittleEndian(std::uint32_t value) {
    return std::endian::native == std::endian::big ? __builtin_bswap32(value) : value;
}
std::uint16_t FromLittleEndian(std::uint16_t value) {
    return std::endian::native == std::endian::big ? __builtin_bswap16(value) : value;
}
std::uint8_t FromLittleEndian(std::uint8_t value) {
    return value;
}

// `count` integers from the stream; refused before allocating when the stream is too short.
template <class Integer> std::vector<Integer> ReadArray(TStream& stream, std::uint64_t count) {
    Require(count * sizeof(Integer) <=
            static_cast<std::uint64_t>(stream.Size() - stream.Position()));
    std::vector<Integer> values(count);
    stream.ReadBuffer(values.data(), static_cast<std::int64_t>(count * sizeof(Integer)));
    for (Integer& value : values)
        value = FromLittleEndian(value);
    return values;
}

// "area code TAB province TAB city TAB carrier". TAB is never part of a GBK double-byte
// character, so the split can look at single bytes.
PhoneRecord SplitRecord(std::string_view line) {
    std::array<std::string_view, 4> fields;
    for (std::size_t i = 0; i + 1 < fields.size(); ++i) {
        const std::size_t tab = line.find('\t');
        Require(tab != std::string_view::npos);
        fields[i] = line.substr(0, tab);
        line.remove_prefix(tab + 1);
    }
    Require(line.find('\t') == std::string_view::npos);
    fields.back() = line;
    return {fields[0], fields[1], fields[2], fields[3]};
}

// One record per LF-ended line; LF too is never part of a double-byte character.
std::vector<PhoneRecord> SplitRecords(std::string_view text, std::size_t count) {
    std::vector<PhoneRecord> records;
    records.reserve(count);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        Require(end != std::string_view::npos);
        records.push_back(SplitRecord(text.substr(0, end)));
        text.remove_prefix(end + 1);
    }
    Require(records.size() == count);
    return records;
}

} // namespace

void PhoneTable::LoadFromStream(TStream& stream) {
    Clear();
    try {
        Read(stream);
    } catch (...) {
        Clear();
        throw;
    }
}

void PhoneTable::Clear() {
    firstSegment_ = segmentCount_ = 0;
    blockRuns_.clear();
    runStarts_.clear();
    runRecords_.clear();
    text_.clear();
    records_.clear();
}

void PhoneTable::Read(TStream& stream) {
    const std::vector<std::uint32_t> header = ReadArray<std::uint32_t>(stream, kHeaderFields);
    const std::uint32_t first = header[0], segments = header[1], records = header[2],
                        runs = header[3], textBytes = header[4];
    Require(first >= kLowestSegment && segments > 0 &&
            first + std::uint64_t{segments} <= kSegmentEnd);
    Require(records <= 0xFFFF && runs <= segments);
    firstSegment_ = static_cast<std::int32_t>(first);
    segmentCount_ = static_cast<std::int32_t>(segments);
    const std::uint64_t blocks = (std::uint64_t{segments} + (1u << kBlockBits) - 1) >> kBlockBits;
    blockRuns_ = ReadArray<std::uint32_t>(stream, blocks + 1);
    runStarts_ = ReadArray<std::uint8_t>(stream, runs);
    runRecords_ = ReadArray<std::uint16_t>(stream, runs);
    const std::vector<std::uint8_t> text = ReadArray<std::uint8_t>(stream, textBytes);
    text_.assign(text.begin(), text.end());
    records_ = SplitRecords(text_, records);
    CheckRuns();
}

// Every segment must fall in exactly one run: each block starts a run at its first segment,
// the runs of a block start in ascending order, and every run names a record or none.
void PhoneTable::CheckRuns() const {
    Require(blockRuns_.front() == 0 && blockRuns_.back() == runStarts_.size());
    for (std::size_t block = 0; block + 1 < blockRuns_.size(); ++block) {
        const std::uint32_t begin = blockRuns_[block];
        const std::uint32_t end = blockRuns_[block + 1];
        Require(begin < end && end <= runStarts_.size() && runStarts_[begin] == 0);
        for (std::uint32_t run = begin + 1; run < end; ++run)
            Require(runStarts_[run - 1] < runStarts_[run]);
    }
    for (const std::uint16_t record : runRecords_)
        Require(record <= records_.size());
}

const PhoneRecord* PhoneTable::Find(std::int32_t segment) const {
    const std::int64_t index = std::int64_t{segment} - firstSegment_;
    if (index < 0 || index >= segmentCount_)
        return nullptr;
    const std::size_t block = static_cast<std::size_t>(index) >> kBlockBits;
    const auto offset = static_cast<std::uint8_t>(index & ((1 << kBlockBits) - 1));
    // The last run of the block that starts at or before `offset`, found without branches on
    // the data: the block's first run starts at 0, and a block's starts lie in one or two
    // cache lines.
    std::size_t run = blockRuns_[block];
    for (std::size_t count = blockRuns_[block + 1] - run; count > 1;) {
        const std::size_t half = count / 2;
        run = runStarts_[run + half] <= offset ? run + half : run;
        count -= half;
    }
    const std::uint16_t record = runRecords_[run];
    return record == 0 ? nullptr : &records_[record - 1];
}

} // namespace quenlo
