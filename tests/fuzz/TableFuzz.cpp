// The table loader, the name index, the Find command and the listing on any table and any query,
// each compared with a plain reference form of its rule. The input is a mode byte, the query, a
// zero byte, then the table's text.
#include "base/GbkBytes.h"
#include "base/Stream.h"
#include "lookup/FindCommand.h"
#include "lookup/KeyedTextTable.h"
#include "lookup/LineList.h"
#include "lookup/ResultListing.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The rows: the text ends at its first zero byte; CR LF, a lone CR and a lone LF each end a line;
// a line end at the very end adds no empty row.
std::vector<std::string_view> ReferenceRows(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::vector<std::string_view> rows;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        rows.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        rows.push_back(text.substr(start));
    return rows;
}

bool HasName(std::string_view row) {
    return row.find('=') != std::string_view::npos;
}

std::string_view ReferenceName(std::string_view row) {
    return HasName(row) ? row.substr(0, row.find('=')) : std::string_view();
}

std::string_view ReferenceValue(std::string_view row) {
    return HasName(row) ? row.substr(row.find('=') + 1) : row;
}

// The length of the GBK character at `at`: a lead byte takes the next byte with it.
std::size_t CharLength(std::string_view text, std::size_t at) {
    const auto c = static_cast<unsigned char>(text[at]);
    return c >= 0x81 && c <= 0xFE && at + 1 < text.size() ? 2 : 1;
}

std::string ReferenceUpper(std::string_view text) {
    std::string upper;
    for (std::size_t at = 0; at < text.size(); at += CharLength(text, at)) {
        const std::string_view c = text.substr(at, CharLength(text, at));
        upper += c.size() == 1 && c[0] >= 'a' && c[0] <= 'z' ? char(c[0] - 'a' + 'A') : c[0];
        if (c.size() == 2)
            upper += c[1];
    }
    return upper;
}

std::int32_t ReferenceIndexOfName(const std::vector<std::string_view>& rows,
                                  std::string_view name) {
    const std::string wanted = ReferenceUpper(name);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (HasName(rows[i]) && ReferenceUpper(ReferenceName(rows[i])) == wanted)
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

bool ReferenceContains(std::string_view value, std::string_view text) {
    for (std::size_t at = 0; at <= value.size();
         at += at < value.size() ? CharLength(value, at) : 1)
        if (value.substr(at, text.size()) == text && value.size() - at >= text.size())
            return true;
    return false;
}

void CheckRows(const quenlo::KeyedTextTable& table, const std::vector<std::string_view>& rows) {
    FuzzCheck(table.Count() == static_cast<std::int32_t>(rows.size()), "row count");
    for (std::int32_t i = 0; i < table.Count(); ++i) {
        const std::string_view row = rows[static_cast<std::size_t>(i)];
        FuzzCheck(table.Strings(i) == row, "row text");
        FuzzCheck(table.Names(i) == ReferenceName(row), "row name");
        FuzzCheck(table.ValueFromIndex(i) == ReferenceValue(row), "row value");
    }
}

void CheckIndex(const quenlo::KeyedTextTable& table, const std::vector<std::string_view>& rows,
                std::string_view query) {
    FuzzCheck(table.IndexOfName(query) == ReferenceIndexOfName(rows, query), "index of query");
    for (const std::string_view row : rows)
        FuzzCheck(table.IndexOfName(ReferenceName(row)) ==
                      ReferenceIndexOfName(rows, ReferenceName(row)),
                  "index of a row's name");
}

// The rows the listing shows after its heading, as " " prefix key " " value.
std::vector<std::string> ReferenceListedRows(const quenlo::FindState& state) {
    const quenlo::KeyedTextTable& table = *state.Table;
    std::vector<std::string> lines;
    const auto add = [&](std::string_view key, std::string_view value) {
        lines.push_back(" " + state.Prefix + std::string(key) + " " + std::string(value));
    };
    if (state.FoundIndex >= 0) {
        for (std::int32_t i = state.FoundIndex;
             i < table.Count() && table.Names(i) == state.SearchText; ++i)
            add(state.SearchText, table.ValueFromIndex(i));
        return lines;
    }
    for (std::int32_t i = 0; i < table.Count(); ++i) {
        if (ReferenceContains(table.ValueFromIndex(i), state.SearchText))
            add(table.Names(i), table.ValueFromIndex(i));
    }
    return lines;
}

void CheckFindAndListing(const quenlo::KeyedTextTable& table, std::uint8_t modeByte,
                         std::string_view query) {
    const quenlo::LookupTables tables{&table, &table, &table, &table, nullptr};
    const auto mode =
        modeByte % 6 == 5 ? std::nullopt : std::optional(quenlo::LookupMode(modeByte % 6));
    const quenlo::FindState state = quenlo::Find(query, mode, tables);
    FuzzCheck(!state.Table || state.Table == &table, "a table of its own");
    quenlo::LineList lines;
    quenlo::ListResults(state, lines);
    FuzzCheck(lines.UpdateDepth() == 0, "the update ends");
    if (!state.Table) {
        FuzzCheck(lines.Count() == 2, "a message alone");
        return;
    }
    const std::vector<std::string> expected = ReferenceListedRows(state);
    FuzzCheck(lines.Count() == 3 + expected.size(), "listed row count");
    for (std::size_t i = 0; i < expected.size(); ++i)
        FuzzCheck(lines.Line(3 + i) == expected[i], "listed row");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const FuzzInput input = SplitFuzzInput(data, size);
    const std::string_view query = input.First;
    const std::string_view text = input.Second;

    quenlo::TMemoryStream stream{std::string(text)};
    const quenlo::KeyedTextTable table(stream);
    const std::vector<std::string_view> rows = ReferenceRows(text);
    CheckRows(table, rows);
    CheckIndex(table, rows, query);
    for (const std::string_view row : rows)
        FuzzCheck(quenlo::ContainsAtCharBoundary(ReferenceValue(row), query) ==
                      ReferenceContains(ReferenceValue(row), query),
                  "search at character boundaries");
    CheckFindAndListing(table, input.Choice, query);
    return 0;
}
