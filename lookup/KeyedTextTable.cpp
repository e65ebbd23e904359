#include "lookup/KeyedTextTable.h"

#include "base/GbkBytes.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Stream.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace quenlo {
namespace {

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// The first byte at or after `p` that is "=", CR or LF, or `end`. Looks at eight bytes at a time:
// a byte of a word equals c where (word ^ c*0x01..01) has a zero byte, and the lowest byte
// that the zero-byte test flags is always a true one.
const char* NextSpecial(const char* p, const char* end) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighs = 0x8080808080808080u;
    const auto zeroBytes = [](std::uint64_t x) { return (x - kOnes) & ~x & kHighs; };
    for (; end - p >= 8; p += 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        if constexpr (std::endian::native == std::endian::big)
            word = __builtin_bswap64(word);
        const std::uint64_t hits = zeroBytes(word ^ ('=' * kOnes)) |
                                   zeroBytes(word ^ ('\r' * kOnes)) |
                                   zeroBytes(word ^ ('\n' * kOnes));
        if (hits)
            return p + std::countr_zero(hits) / 8;
    }
    while (p < end && *p != '=' && !IsLineEnd(*p))
        ++p;
    return p;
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
    for (const char* at = begin; at < end;) {
        Row row{static_cast<std::uint32_t>(at - begin), 0, kNoSeparator};
        const char* special = NextSpecial(at, end);
        if (special < end && *special == '=') {
            row.separator = static_cast<std::uint32_t>(special - at);
            while (special < end && !IsLineEnd(*special))
                special = NextSpecial(special + 1, end);
        }
        row.length = static_cast<std::uint32_t>(special - at);
        rows_.push_back(row);
        at = special;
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
