#include "lookup/LandlineTable.h"

#include "base/Exceptions.h"
#include "base/Stream.h"
#include "lookup/TabFields.h"

#include <algorithm>

namespace quenlo {
namespace {

void Require(bool condition) {
    if (!condition)
        throw EReadError();
}

// "area code TAB province TAB city TAB note".
PhoneRecord SplitRow(std::string_view line) {
    const auto fields = SplitTabFields<4>(line);
    Require(fields.has_value() && !(*fields)[0].empty());
    const auto& [areaCode, province, city, note] = *fields;
    return {areaCode, province, city, {}, note, 0};
}

struct ByAreaCode {
    bool operator()(const PhoneRecord& row, std::string_view code) const {
        return row.AreaCode < code;
    }
    bool operator()(std::string_view code, const PhoneRecord& row) const {
        return code < row.AreaCode;
    }
};

} // namespace

LandlineTable::LandlineTable(std::unique_ptr<TCustomMemoryStream> stream)
    : stream_(std::move(stream)) {
    const std::string_view text = stream_->Remaining();
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        Require(end != std::string_view::npos);
        rows_.push_back(SplitRow(text.substr(start, end - start)));
        start = end + 1;
    }
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const bool newCode = i == 0 || rows_[i - 1].AreaCode != rows_[i].AreaCode;
        Require(i == 0 || rows_[i - 1].AreaCode <= rows_[i].AreaCode);
        codeCount_ += newCode ? 1 : 0;
    }
}

LandlineTable::LandlineTable(LandlineTable&&) noexcept = default;
LandlineTable& LandlineTable::operator=(LandlineTable&&) noexcept = default;
LandlineTable::~LandlineTable() = default;

std::span<const PhoneRecord> LandlineTable::Find(std::string_view areaCode) const {
    const auto [first, last] = std::equal_range(rows_.begin(), rows_.end(), areaCode, ByAreaCode{});
    return {first, last};
}

} // namespace quenlo
