#pragma once

#include "lookup/PhoneTable.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace quenlo {

class TCustomMemoryStream;

// Every area code of today with each city filed under it (layout in data/tables/landline.py).
// Empty until loaded.
class LandlineTable {
public:
    LandlineTable() = default;
    // Takes the stream and reads its rows where they lie. A row without its four fields, or rows
    // out of order, raise EReadError.
    explicit LandlineTable(std::unique_ptr<TCustomMemoryStream> stream);
    LandlineTable(LandlineTable&&) noexcept;
    LandlineTable& operator=(LandlineTable&&) noexcept;
    ~LandlineTable();

    // The cities of `areaCode` (with its 0), the main one first; empty for an unknown code.
    std::span<const PhoneRecord> Find(std::string_view areaCode) const;

    std::size_t RowCount() const { return rows_.size(); }
    // How many distinct area codes the table holds.
    std::size_t CodeCount() const { return codeCount_; }

private:
    std::unique_ptr<TCustomMemoryStream> stream_;
    std::vector<PhoneRecord> rows_; // in ascending byte order of the area code
    std::size_t codeCount_ = 0;
};

} // namespace quenlo
