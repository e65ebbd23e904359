#include "lookup/PhoneTable.h"

#include "base/Exceptions.h"
#include "base/LittleEndian.h"
#include "base/Stream.h"
#include "lookup/TabFields.h"

#include <array>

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

// Takes the next `count` items of `size` bytes from `bytes`; EReadError where it holds fewer.
std::span<const std::byte> Take(std::span<const std::byte>& bytes, std::uint64_t count,
                                std::size_t size) {
    Require(count <= bytes.size() / size);
    const std::span<const std::byte> taken = bytes.first(count * size);
    bytes = bytes.subspan(count * size);
    return taken;
}

// "area code TAB province TAB city TAB carrier".
PhoneRecord SplitRecord(std::string_view line) {
    const auto fields = SplitTabFields<4>(line);
    Require(fields.has_value());
    const auto& [areaCode, province, city, carrier] = *fields;
    return {areaCode, province, city, carrier, {}, 0};
}

} // namespace

PhoneTable::PhoneTable(std::unique_ptr<TCustomMemoryStream> stream) : stream_(std::move(stream)) {
    const std::string_view all = stream_->Remaining();
    std::span<const std::byte> bytes = std::as_bytes(std::span(all.data(), all.size()));
    const std::span<const std::byte> header = Take(bytes, kHeaderFields, 4);
    std::array<std::uint32_t, kHeaderFields> fields;
    for (std::size_t i = 0; i < kHeaderFields; ++i)
        fields[i] = Le32(header, i * 4);
    const auto [first, segments, records, runs, textBytes] = fields;
    Require(first >= kLowestSegment && segments > 0 &&
            first + std::uint64_t{segments} <= kSegmentEnd);
    Require(records <= 0xFFFF && runs <= segments);
    firstSegment_ = static_cast<std::int32_t>(first);
    segmentCount_ = static_cast<std::int32_t>(segments);
    const std::uint64_t blocks = (std::uint64_t{segments} + (1u << kBlockBits) - 1) >> kBlockBits;
    blockRuns_ = Take(bytes, blocks + 1, 4);
    runStarts_ = Take(bytes, runs, 1);
    runRecords_ = Take(bytes, runs, 2);
    const std::span<const std::byte> text = Take(bytes, textBytes, 1);
    text_ = {reinterpret_cast<const char*>(text.data()), text.size()};
    PlaceRecords(records);
    CheckBlocks();
}

PhoneTable::PhoneTable(PhoneTable&&) noexcept = default;
PhoneTable& PhoneTable::operator=(PhoneTable&&) noexcept = default;
PhoneTable::~PhoneTable() = default;

// One record per LF-ended line; LF too is never part of a double-byte character.
void PhoneTable::PlaceRecords(std::size_t count) {
    records_.reserve(count);
    for (std::size_t start = 0; start < text_.size();) {
        const std::size_t end = text_.find('\n', start);
        Require(end != std::string_view::npos);
        const PhoneRecord record = SplitRecord(text_.substr(start, end - start));
        RecordPlace place{static_cast<std::uint32_t>(start), {}};
        const std::array<std::string_view, 4> fields{record.AreaCode, record.Province, record.City,
                                                     record.Carrier};
        for (std::size_t i = 0; i < fields.size(); ++i) {
            Require(fields[i].size() <= 0xFF);
            place.lengths[i] = static_cast<std::uint8_t>(fields[i].size());
        }
        records_.push_back(place);
        start = end + 1;
    }
    Require(records_.size() == count);
}

std::uint32_t PhoneTable::BlockRun(std::size_t block) const {
    return Le32(blockRuns_, block * 4);
}

std::uint16_t PhoneTable::RunRecord(std::size_t run) const {
    return Le16(runRecords_, run * 2);
}

// Each block must have runs, inside the run list, so that a lookup reads only the runs of its
// block. The rest is read only where a lookup needs it, so that a query touches a few pages of
// the table, not all of them: the runs of a block are searched as if in ascending order (in any
// order the search stays inside the block), and a record beyond the list reads as unknown.
void PhoneTable::CheckBlocks() const {
    const std::size_t blocks = blockRuns_.size() / 4 - 1;
    Require(BlockRun(0) == 0 && BlockRun(blocks) == runStarts_.size());
    for (std::size_t block = 0; block < blocks; ++block)
        Require(BlockRun(block) < BlockRun(block + 1));
}

std::optional<PhoneRecord> PhoneTable::Find(std::int32_t segment) const {
    const std::int64_t index = std::int64_t{segment} - firstSegment_;
    if (index < 0 || index >= segmentCount_)
        return std::nullopt;
    const std::size_t block = static_cast<std::size_t>(index) >> kBlockBits;
    const auto offset = static_cast<std::uint8_t>(index & ((1 << kBlockBits) - 1));
    // The last run of the block that starts at or before `offset`, found without branches on
    // the data: the block's first run starts at 0, and its starts lie in one or two cache lines.
    std::size_t run = BlockRun(block);
    for (std::size_t count = BlockRun(block + 1) - run; count > 1;) {
        const std::size_t half = count / 2;
        run = std::to_integer<std::uint8_t>(runStarts_[run + half]) <= offset ? run + half : run;
        count -= half;
    }
    const std::uint16_t record = RunRecord(run);
    if (record == 0 || record > records_.size())
        return std::nullopt;
    const RecordPlace& place = records_[record - 1];
    std::array<std::string_view, 4> fields;
    for (std::size_t i = 0, at = place.start; i < fields.size(); at += place.lengths[i++] + 1)
        fields[i] = text_.substr(at, place.lengths[i]);
    return PhoneRecord{fields[0], fields[1], fields[2], fields[3], {}, 0};
}

} // namespace quenlo
