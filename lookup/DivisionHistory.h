#pragma once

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
// the codes and where their lines start are indexed; a run's fields are split when asked for.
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
    std::size_t RunCount() const { return codes_.size(); }
    // Run i, 0 <= i < RunCount.
    DivisionRun Run(std::size_t i) const;

private:
    std::unique_ptr<TCustomMemoryStream> stream_;
    std::string_view text_;
    std::vector<std::int32_t> codes_;       // of each run, ascending
    std::vector<std::uint32_t> lineStarts_; // of each run, and the end of the text
};

} // namespace quenlo
