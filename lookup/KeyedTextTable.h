#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace quenlo {

class TCustomMemoryStream;
class TStream;

// An ordered list of GBK rows, each a name and a value joined by the first "=", with a lookup
// by name that ignores letter case. Rows are kept exactly as they stood in the text.
class KeyedTextTable {
public:
    KeyedTextTable() = default;
    explicit KeyedTextTable(TStream& stream) { LoadFromStream(stream); }

    // Replaces all rows by the lines of the bytes from the stream's position to its end. The
    // bytes end at the first NUL; CR LF, a lone CR and a lone LF each end a line; a line end at
    // the very end adds no empty row; empty lines inside become empty rows.
    void LoadFromStream(TStream& stream);
    // As LoadFromStream, but the rows are read where the stream holds its bytes: the table keeps
    // the stream instead of a copy of its text.
    void LoadFromMemory(std::unique_ptr<TCustomMemoryStream> stream);
    void Clear();

    std::int32_t Count() const { return static_cast<std::int32_t>(rows_.size()); }
    // The whole row i, name, "=" and value. EListError unless 0 <= i < Count.
    std::string_view Strings(std::int32_t i) const;
    // What stands before the first "=" of row i; empty for a row without "=". EListError unless
    // 0 <= i < Count.
    std::string_view Names(std::int32_t i) const;
    // What stands after the first "=" of row i; the whole row for a row without "=", so that
    // such a row still shows and can be searched. Empty for i < 0; EListError for i >= Count.
    std::string_view ValueFromIndex(std::int32_t i) const;
    // The first row whose name equals `name` without regard to letter case, or -1. Rows without
    // "=" are never found. The first call builds a hash index of the names.
    std::int32_t IndexOfName(std::string_view name) const;

private:
    static constexpr std::uint32_t kNoSeparator = 0xFFFFFFFFu;

    // Offsets into bytes_, which holds less than 4 GiB.
    struct Row {
        std::uint32_t start;
        std::uint32_t length;
        std::uint32_t separator; // offset of the first "=" in the row, or kNoSeparator
    };

    const Row& RowAt(std::int32_t i) const;
    std::string_view Text(const Row& row) const { return {bytes_.data() + row.start, row.length}; }
    std::string_view NameOf(const Row& row) const;
    void BuildIndex() const;

    std::shared_ptr<const TCustomMemoryStream> source_; // holds the bytes that bytes_ views
    std::string_view bytes_;
    std::vector<Row> rows_;
    // Open-addressed hash index of the upper-cased names: row index per slot, -1 for free.
    // Empty while not built.
    mutable std::vector<std::int32_t> slots_;
    mutable std::vector<std::uint32_t> slotHashes_;
};

} // namespace quenlo
