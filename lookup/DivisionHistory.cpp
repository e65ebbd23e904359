#include "lookup/DivisionHistory.h"

#include "base/Exceptions.h"
#include "base/Stream.h"

#include <array>

namespace quenlo {
namespace {

constexpr std::size_t kFields = 9;
constexpr std::size_t kCodeLength = 6;
constexpr std::int32_t kPrefixes = 10000; // of four digits
constexpr std::int32_t kCodes = kPrefixes * 100;

void Require(bool condition) {
    if (!condition)
        throw EReadError();
}

// The number the digits spell, or -1 for text that is empty or holds anything else.
std::int32_t NumberOf(std::string_view digits) {
    if (digits.empty() || digits.size() > 9)
        return -1;
    std::int32_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The TAB-separated fields of a line. TAB is never part of a GBK double-byte character.
std::array<std::string_view, kFields> SplitLine(std::string_view line) {
    std::array<std::string_view, kFields> fields;
    for (std::size_t i = 0; i + 1 < kFields; ++i) {
        const std::size_t tab = line.find('\t');
        Require(tab != std::string_view::npos);
        fields[i] = line.substr(0, tab);
        line.remove_prefix(tab + 1);
    }
    Require(line.find('\t') == std::string_view::npos);
    fields.back() = line;
    return fields;
}

DivisionLevel LevelOf(std::string_view letter) {
    Require(letter.size() == 1);
    switch (letter[0]) {
    case 'p':
        return DivisionLevel::Province;
    case 'f':
        return DivisionLevel::Prefecture;
    case 'c':
        return DivisionLevel::County;
    }
    throw EReadError();
}

std::int32_t Year(std::string_view digits) {
    const std::int32_t year = NumberOf(digits);
    Require(year >= 0 && year <= 0xFFFF);
    return year;
}

} // namespace

// Every line is split once here, and where its fields lie is kept.
DivisionHistory::DivisionHistory(std::unique_ptr<TCustomMemoryStream> stream)
    : stream_(std::move(stream)), text_(stream_->Remaining()) {
    Require(text_.size() < 0xFFFFFFFFu);
    for (std::size_t start = 0; start < text_.size();) {
        const std::size_t end = text_.find('\n', start);
        Require(end != std::string_view::npos && end - start < 0xFFFF);
        const std::string_view line = text_.substr(start, end - start);
        const auto fields = SplitLine(line);
        Require(fields[0].size() == kCodeLength);
        Entry entry{NumberOf(fields[0]),
                    static_cast<std::uint32_t>(start),
                    static_cast<std::uint16_t>(Year(fields[1])),
                    static_cast<std::uint16_t>(fields[2].empty() ? 0 : Year(fields[2])),
                    {},
                    LevelOf(fields[3])};
        Require(entry.code >= 0 && (entries_.empty() || entries_.back().code <= entry.code));
        for (std::size_t i = 0; i + 1 < kPlacedFields; ++i)
            entry.fieldAt[i] = static_cast<std::uint16_t>(
                fields[kFields - kPlacedFields + 1 + i].data() - line.data());
        entry.fieldAt.back() = static_cast<std::uint16_t>(line.size() + 1);
        entries_.push_back(entry);
        start = end + 1;
    }
    prefixStarts_.reserve(kPrefixes + 1);
    for (std::size_t i = 0; prefixStarts_.size() <= kPrefixes;) {
        const auto prefix = static_cast<std::int32_t>(prefixStarts_.size());
        while (i < entries_.size() && entries_[i].code / 100 < prefix)
            ++i;
        prefixStarts_.push_back(static_cast<std::uint32_t>(i));
    }
}

DivisionHistory::DivisionHistory(DivisionHistory&&) noexcept = default;
DivisionHistory& DivisionHistory::operator=(DivisionHistory&&) noexcept = default;
DivisionHistory::~DivisionHistory() = default;

DivisionHistory::Range DivisionHistory::RunsOf(std::int32_t code) const {
    if (code < 0 || code >= kCodes || prefixStarts_.empty())
        return {};
    std::size_t first = prefixStarts_[code / 100];
    const std::size_t prefixEnd = prefixStarts_[code / 100 + 1];
    while (first < prefixEnd && entries_[first].code < code)
        ++first;
    std::size_t end = first;
    while (end < prefixEnd && entries_[end].code == code)
        ++end;
    return {first, end};
}

DivisionRun DivisionHistory::Run(std::size_t i) const {
    const Entry& entry = entries_[i];
    const char* line = text_.data() + entry.lineStart;
    const auto field = [&](std::size_t k) {
        return std::string_view(line + entry.fieldAt[k],
                                entry.fieldAt[k + 1] - 1u - entry.fieldAt[k]);
    };
    return {entry.code, entry.firstYear, entry.lastYear, entry.level, field(0),
            field(1),   field(2),        field(3),       field(4)};
}

} // namespace quenlo
