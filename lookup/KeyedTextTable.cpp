#include "lookup/KeyedTextTable.h"

#include "lookup/GbkBytes.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Stream.h"

#include <array>
#include <bit>
#include <cstring>

namespace quenlo {
namespace {

enum ByteClass : unsigned char { kPlain, kSeparator, kLineEnd };

constexpr std::array<ByteClass, 256> kByteClasses = [] {
    std::array<ByteClass, 256> classes{};
    classes['='] = kSeparator;
    classes['\r'] = kLineEnd;
    classes['\n'] = kLineEnd;
    return classes;
}();

std::string ReadToEnd(TStream& stream) {
    std::string bytes(
        static_cast<std::size_t>(std::max<std::int64_t>(stream.Size() - stream.Position(), 0)),
        '\0');
    bytes.resize(static_cast<std::size_t>(
        stream.Read(bytes.data(), static_cast<std::int64_t>(bytes.size()))));
    return bytes;
}

} // namespace

void KeyedTextTable::LoadFromStream(TStream& stream) {
    Clear();
    bytes_ = ReadToEnd(stream);
    if (const void* nul = std::memchr(bytes_.data(), '\0', bytes_.size()))
        bytes_.resize(static_cast<const char*>(nul) - bytes_.data());

    const auto* bytes = reinterpret_cast<const unsigned char*>(bytes_.data());
    const std::size_t size = bytes_.size();
    std::size_t at = 0;
    while (at < size) {
        Row row{at, 0, kNoSeparator};
        while (at < size && kByteClasses[bytes[at]] != kLineEnd) {
            if (kByteClasses[bytes[at]] == kSeparator && row.separator == kNoSeparator)
                row.separator = at - row.start;
            ++at;
        }
        row.length = at - row.start;
        rows_.push_back(row);
        if (at < size && bytes[at] == '\r')
            ++at;
        if (at < size && bytes[at] == '\n')
            ++at;
    }
}

void KeyedTextTable::Clear() {
    bytes_.clear();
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
    const std::size_t capacity = std::bit_ceil(std::max<std::size_t>(16, rows_.size() * 2));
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
