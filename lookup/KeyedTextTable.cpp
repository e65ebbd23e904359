#include "lookup/KeyedTextTable.h"

#include "base/Exceptions.h"
#include "base/GbkBytes.h"
#include "base/Stream.h"

#include <algorithm>
#include <cstring>

namespace quenlo {
namespace {

// The first `c` in [from, to), or `to`.
const char* Find(const char* from, const char* to, char c) {
    const void* found = std::memchr(from, c, static_cast<std::size_t>(to - from));
    return found ? static_cast<const char*>(found) : to;
}

// Rows are placed by 32-bit offsets, so a table text stops short of 4 GiB.
constexpr std::int64_t kLargestText = 0xFFFFFFFEu;

// The bytes from the stream's position to its end, up to kLargestText.
std::string ReadToEnd(TStream& stream) {
    std::string bytes(static_cast<std::size_t>(std::clamp<std::int64_t>(
                          stream.Size() - stream.Position(), 0, kLargestText)),
                      '\0');
    bytes.resize(static_cast<std::size_t>(
        stream.Read(bytes.data(), static_cast<std::int64_t>(bytes.size()))));
    return bytes;
}

} // namespace

void KeyedTextTable::LoadFromStream(TStream& stream) {
    Clear();
    LoadFromMemory(std::make_unique<TMemoryStream>(ReadToEnd(stream)));
}

void KeyedTextTable::LoadFromMemory(std::unique_ptr<TCustomMemoryStream> stream) {
    Clear();
    bytes_ = stream->Remaining().substr(0, static_cast<std::size_t>(kLargestText));
    source_ = std::move(stream);
    if (const void* nul = std::memchr(bytes_.data(), '\0', bytes_.size()))
        bytes_ = bytes_.substr(
            0, static_cast<std::size_t>(static_cast<const char*>(nul) - bytes_.data()));

    rows_.reserve(bytes_.size() / 12 + 1); // rows are longer; untouched capacity costs nothing
    const char* const begin = bytes_.data();
    const char* const end = begin + bytes_.size();
    // A row ends at the first CR or LF. The next LF is kept while rows ending in a lone CR are
    // placed before it, so that no byte is searched twice for a line end.
    const char* lineFeed = Find(begin, end, '\n');
    for (const char* at = begin; at < end;) {
        if (lineFeed < at)
            lineFeed = Find(at, end, '\n');
        const char* const rowEnd = Find(at, lineFeed, '\r');
        const char* const separator = Find(at, rowEnd, '=');
        rows_.push_back(
            {static_cast<std::uint32_t>(at - begin), static_cast<std::uint32_t>(rowEnd - at),
             separator < rowEnd ? static_cast<std::uint32_t>(separator - at) : kNoSeparator});
        at = rowEnd;
        if (at < end && *at == '\r')
            ++at;
        if (at < end && *at == '\n')
            ++at;
    }
}

void KeyedTextTable::Clear() {
    source_.reset();
    bytes_ = {};
    rows_.clear();
    slots_.clear();
    slotHashes_.clear();
}

const KeyedTextTable::Row& KeyedTextTable::RowAt(std::int32_t i) const {
    if (i < 0 || i >= Count())
        throw EListError(i);
    return rows_[static_cast<std::size_t>(i)];
}

std::string_view KeyedTextTable::Strings(std::int32_t i) const {
    return Text(RowAt(i));
}

std::string_view KeyedTextTable::NameOf(const Row& row) const {
    return row.separator == kNoSeparator ? std::string_view() : Text(row).substr(0, row.separator);
}

std::string_view KeyedTextTable::Names(std::int32_t i) const {
    return NameOf(RowAt(i));
}

std::string_view KeyedTextTable::ValueFromIndex(std::int32_t i) const {
    if (i < 0)
        return {};
    const Row& row = RowAt(i);
    return row.separator == kNoSeparator ? Text(row) : Text(row).substr(row.separator + 1);
}

void KeyedTextTable::BuildIndex() const {
    const std::size_t capacity =
        std::bit_ceil(std::max<std::size_t>(16, rows_.size() + rows_.size() / 2));
    const std::size_t mask = capacity - 1;
    slots_.assign(capacity, -1);
    slotHashes_.assign(capacity, 0);
    for (std::int32_t i = 0; i < Count(); ++i) {
        const Row& row = rows_[static_cast<std::size_t>(i)];
        if (row.separator == kNoSeparator)
            continue;
        const std::string_view name = NameOf(row);
        const std::uint32_t hash = HashUpperCased(name);
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            if (slots_[slot] < 0) {
                slots_[slot] = i;
                slotHashes_[slot] = hash;
                break;
            }
            if (slotHashes_[slot] == hash &&
                SameUpperCased(NameOf(rows_[static_cast<std::size_t>(slots_[slot])]), name))
                break; // an earlier row already bears this name
        }
    }
}

std::int32_t KeyedTextTable::IndexOfName(std::string_view name) const {
    if (slots_.empty())
        BuildIndex();
    const std::size_t mask = slots_.size() - 1;
    const std::uint32_t hash = HashUpperCased(name);
    for (std::size_t slot = hash & mask; slots_[slot] >= 0; slot = (slot + 1) & mask) {
        const std::int32_t row = slots_[slot];
        if (slotHashes_[slot] == hash &&
            SameUpperCased(NameOf(rows_[static_cast<std::size_t>(row)]), name))
            return row;
    }
    return -1;
}

} // namespace quenlo
