#include "lookup/DivisionHistory.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Stream.h"

#include <algorithm>
#include <array>

namespace quenlo {
namespace {

constexpr std::size_t kFields = 9;
constexpr std::size_t kCodeLength = 6;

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

DivisionRun RunOfLine(std::string_view line) {
    const auto fields = SplitLine(line);
    DivisionRun run;
    Require(fields[0].size() == kCodeLength);
    run.Code = NumberOf(fields[0]);
    run.FirstYear = NumberOf(fields[1]);
    run.LastYear = fields[2].empty() ? 0 : NumberOf(fields[2]);
    Require(run.Code >= 0 && run.FirstYear >= 0 && run.LastYear >= 0);
    run.Level = LevelOf(fields[3]);
    run.Province = fields[4];
    run.Prefecture = fields[5];
    run.Name = fields[6];
    run.Successors = fields[7];
    run.Today = fields[8];
    return run;
}

} // namespace

// Every line is split once here, so that a run read later is known to be well formed.
DivisionHistory::DivisionHistory(std::unique_ptr<TCustomMemoryStream> stream)
    : stream_(std::move(stream)), text_(stream_->Remaining()) {
    Require(text_.size() < 0xFFFFFFFFu);
    for (std::size_t start = 0; start < text_.size();) {
        const std::size_t end = text_.find('\n', start);
        Require(end != std::string_view::npos);
        const std::int32_t code = RunOfLine(text_.substr(start, end - start)).Code;
        Require(codes_.empty() || codes_.back() <= code);
        codes_.push_back(code);
        lineStarts_.push_back(static_cast<std::uint32_t>(start));
        start = end + 1;
    }
    lineStarts_.push_back(static_cast<std::uint32_t>(text_.size()));
}

DivisionHistory::DivisionHistory(DivisionHistory&&) noexcept = default;
DivisionHistory& DivisionHistory::operator=(DivisionHistory&&) noexcept = default;
DivisionHistory::~DivisionHistory() = default;

DivisionHistory::Range DivisionHistory::RunsOf(std::int32_t code) const {
    const auto [first, end] = std::equal_range(codes_.begin(), codes_.end(), code);
    return {static_cast<std::size_t>(first - codes_.begin()),
            static_cast<std::size_t>(end - codes_.begin())};
}

DivisionRun DivisionHistory::Run(std::size_t i) const {
    const std::size_t start = lineStarts_[i];
    return RunOfLine(text_.substr(start, lineStarts_[i + 1] - 1 - start));
}

} // namespace quenlo
