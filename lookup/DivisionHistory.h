#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace quenlo {

class TCustomMemoryStream;

enum class DivisionLevel { Province, Prefecture, County };

// One run of a division code under one name. Text fields are GBK and live as long as the table.
struct DivisionRun {
    std::int32_t Code = 0;
    std::int32_t FirstYear = 0; // the first edition that lists the run
    std::int32_t LastYear = 0;  // the first edition without it; 0 while in use
    DivisionLevel Level = DivisionLevel::County;
    std::string_view Province;
    std::string_view Prefecture; // a county's parent or a prefecture's own name; may be empty
    std::string_view Name;
    // "YEAR CODE names;...": the codes that took over the run's area.
    std::string_view Successors;
    // On a code's latest run: "CODE names" of the code while in use, else the codes in use today
    // that cover its area, ";"-separated. Empty on the other runs.
    std::string_view Today;

    bool InUse() const { return LastYear == 0; }
};

// Every division code of the yearly editions since 1981 with each name it had, oldest first,
// read from the lines of its resource where they lie (layout in data/tables/history.py). Only
// where each run's fields lie is indexed, when the table is loaded.
class DivisionHistory {
public:
    DivisionHistory() = default;
    // Lines that are not well formed, or codes out of order, raise EReadError.
    explicit DivisionHistory(std::unique_ptr<TCustomMemoryStream> stream);
    DivisionHistory(DivisionHistory&&) noexcept;
    DivisionHistory& operator=(DivisionHistory&&) noexcept;
    ~DivisionHistory();

    struct Range {
        std::size_t First = 0;
        std::size_t End = 0;
        bool Empty() const { return First == End; }
    };

    // The runs of `code`, oldest first; empty when no edition has it.
    Range RunsOf(std::int32_t code) const;
    std::size_t RunCount() const { return entries_.size(); }
    // Run i, 0 <= i < RunCount.
    DivisionRun Run(std::size_t i) const;
    // The first and last year of run i, as Run(i) gives them, without splitting its line.
    std::int32_t FirstYear(std::size_t i) const { return entries_[i].firstYear; }
    std::int32_t LastYear(std::size_t i) const { return entries_[i].lastYear; }

private:
    // Fields 4 to 8 of a line (province, prefecture, name, successors, today) and its end.
    static constexpr std::size_t kPlacedFields = 6;

    // What a lookup chooses a run by, and where the run's fields lie, so that reading a run
    // splits nothing.
    struct Entry {
        std::int32_t code;
        std::uint32_t lineStart;
        std::uint16_t firstYear;
        std::uint16_t lastYear;
        std::array<std::uint16_t, kPlacedFields> fieldAt; // from the line's start
        DivisionLevel level;
    };

    std::unique_ptr<TCustomMemoryStream> stream_;
    std::string_view text_;
    std::vector<Entry> entries_; // in code order, as the lines stand
    // For each four-digit prefix p, and one past the last: the first entry whose code's prefix is
    // p or more. A lookup reads the few entries of its prefix, in one or two cache lines.
    std::vector<std::uint32_t> prefixStarts_;
};

} // namespace quenlo
