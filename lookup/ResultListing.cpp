#include "lookup/ResultListing.h"

#include "base/GbkBytes.h"
#include "lookup/KeyedTextTable.h"

#include <string>

namespace quenlo {
namespace {

// Fixed parts of the heading, GBK.
constexpr std::string_view kComma = "\xA3\xAC";                                   // ，
constexpr std::string_view kWhole = "\xC8\xAB\xB2\xBF";                           // 全部
constexpr std::string_view kSearchOpen = "\xB2\xE9\xD5\xD2\xA1\xB0";              // 查找“
constexpr std::string_view kSearchClose = "\xA1\xB1\xA3\xAC";                     // ”，
constexpr std::string_view kMatch = "\xC6\xA5\xC5\xE4";                           // 匹配
constexpr std::string_view kFollows = "\xC4\xDA\xC8\xDD\xC8\xE7\xCF\xC2\xA3\xBA"; // 内容如下：

// " " + the state's message, and the heading of a listing with a table.
std::string HeadingLine(const FindState& state) {
    std::string line = " " + state.Message;
    if (!state.Table)
        return line;
    if (state.SearchText.empty()) {
        if (!state.Message.empty())
            line += kComma;
        line += kWhole;
    } else {
        if (state.FoundIndex < 0) {
            line += kSearchOpen;
            line += state.SearchText;
            line += kSearchClose;
        }
        line += kMatch;
    }
    line += kFollows;
    return line;
}

// Adds " " prefix key " " value, reusing one buffer that starts with " " prefix for all rows.
class RowWriter {
public:
    RowWriter(LineSink& sink, std::string_view prefix) : sink_(sink), line_(" ") {
        line_ += prefix;
        lead_ = line_.size();
    }

    void Add(std::string_view key, std::string_view value) {
        line_.resize(lead_);
        line_ += key;
        line_ += ' ';
        line_ += value;
        sink_.Add(line_);
        ++count_;
    }

    std::size_t Count() const { return count_; }

private:
    LineSink& sink_;
    std::string line_;
    std::size_t lead_;
    std::size_t count_ = 0;
};

} // namespace

std::size_t ListResults(const FindState& state, LineSink& sink) {
    LineSinkUpdate update(sink);
    sink.Clear();
    sink.Add("");
    sink.Add(HeadingLine(state));
    if (!state.Table)
        return 0;
    sink.Add("");
    RowWriter rows(sink, state.Prefix);
    ForEachListedRow(state,
                     [&](std::string_view key, std::string_view value) { rows.Add(key, value); });
    return rows.Count();
}

void ForEachListedRow(const FindState& state,
                      const std::function<void(std::string_view, std::string_view)>& visit) {
    if (!state.Table)
        return;
    const KeyedTextTable& table = *state.Table;
    if (state.FoundIndex >= 0) {
        // The found row and the adjacent rows of the same name.
        for (std::int32_t i = state.FoundIndex;
             i < table.Count() && table.Names(i) == state.SearchText; ++i)
            visit(state.SearchText, table.ValueFromIndex(i));
        return;
    }
    const bool everyRow = state.SearchText.empty();
    for (std::int32_t i = 0; i < table.Count(); ++i) {
        const std::string_view value = table.ValueFromIndex(i);
        if (everyRow || ContainsAtCharBoundary(value, state.SearchText))
            visit(table.Names(i), value);
    }
}

void ListMatches(LineSink& sink, std::span<const std::string> rows) {
    LineSinkUpdate update(sink);
    sink.Clear();
    sink.Add("");
    std::string heading(" ");
    heading += kMatch;
    heading += kFollows;
    sink.Add(heading);
    sink.Add("");
    for (const std::string& row : rows)
        sink.Add(" " + row);
}

void ListMatch(LineSink& sink, std::string_view row) {
    const std::string rows[] = {std::string(row)};
    ListMatches(sink, rows);
}

void ListMessage(LineSink& sink, std::string_view message) {
    LineSinkUpdate update(sink);
    sink.Clear();
    sink.Add("");
    std::string line(" ");
    line += message;
    sink.Add(line);
}

} // namespace quenlo
