// The engine on the tables built into the program: loading, name lookup, one Find per kind
// with its listing, and the whole-table listing.
#include "lookup/FindCommand.h"
#include "lookup/KeyedTextTable.h"
#include "lookup/LineList.h"
#include "lookup/MobileSegmentTable.h"
#include "lookup/ResultListing.h"
#include "platform/core/Resources.h"
#include "tests/lookup/ShippedTables.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace quenlo {
namespace {

const char* const kTextTables[] = {"Country", "City", "PostCode", "IDCard"};

// A sink that counts what it is given and keeps nothing: the engine's own cost.
class CountingSink : public LineSink {
public:
    void BeginUpdate() override {}
    void EndUpdate() override {}
    void Clear() override { bytes_ = 0; }
    void Add(std::string_view line) override { bytes_ += line.size(); }
    std::size_t Bytes() const { return bytes_; }

private:
    std::size_t bytes_ = 0;
};

void BM_LoadTextTable(benchmark::State& state) {
    const char* name = kTextTables[state.range(0)];
    state.SetLabel(name);
    for (auto _ : state) {
        KeyedTextTable table;
        table.LoadFromMemory(OpenInfoResource(name));
        benchmark::DoNotOptimize(table.Count());
    }
}
BENCHMARK(BM_LoadTextTable)->DenseRange(0, 3);

void BM_OpenInfoResource(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(OpenInfoResource("IDCard")->Size());
}
BENCHMARK(BM_OpenInfoResource);

void BM_LoadAllTextTables(benchmark::State& state) {
    for (auto _ : state) {
        KeyedTextTable tables[4];
        for (int i = 0; i < 4; ++i)
            tables[i].LoadFromMemory(OpenInfoResource(kTextTables[i]));
        benchmark::DoNotOptimize(tables[3].Count());
    }
}
BENCHMARK(BM_LoadAllTextTables);

void BM_LoadMobile(benchmark::State& state) {
    for (auto _ : state) {
        MobileSegmentTable table;
        table.LoadFromMemory(OpenInfoResource("Mobile"));
        benchmark::DoNotOptimize(table.Entry(0));
    }
}
BENCHMARK(BM_LoadMobile);

// The first lookup on a freshly loaded IDCard table builds its name index.
void BM_IndexOfNameCold(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        KeyedTextTable table;
        table.LoadFromMemory(OpenInfoResource("IDCard"));
        state.ResumeTiming();
        benchmark::DoNotOptimize(table.IndexOfName("440305"));
    }
}
BENCHMARK(BM_IndexOfNameCold);

void BM_IndexOfNameWarm(benchmark::State& state) {
    const KeyedTextTable& table = Shipped().IDCard;
    table.IndexOfName("110000");
    for (auto _ : state)
        benchmark::DoNotOptimize(table.IndexOfName("440305"));
}
BENCHMARK(BM_IndexOfNameWarm);

struct FindCase {
    const char* label;
    std::optional<LookupMode> mode;
    const char* input; // GBK
};

const FindCase kFindCases[] = {
    {"mobile 1390000", LookupMode::Mobile, "1390000"},
    {"city 10", LookupMode::City, "10"},
    {"country 86", LookupMode::Country, "86"},
    {"postcode 324000", LookupMode::PostCode, "324000"},
    {"idcard 110101", LookupMode::IDCard, "110101"},
    {"idcard 999999 (six lookups, whole table)", LookupMode::IDCard, "999999"},
    {"city reverse search", LookupMode::City, "\xB9\xE3\xB6\xAB"},     // 广东
    {"idcard reverse search", LookupMode::IDCard, "\xB6\xAB\xB3\xC7"}, // 东城
};

// One run of the command as the window makes it: Find, then the listing into a list of lines.
void BM_FindAndList(benchmark::State& state) {
    const FindCase& c = kFindCases[state.range(0)];
    state.SetLabel(c.label);
    const ShippedTables& tables = Shipped();
    LineList list;
    for (auto _ : state) {
        FindState found = Find(c.input, c.mode, tables.Tables);
        ListResults(found, list);
        benchmark::DoNotOptimize(list.Count());
    }
}
BENCHMARK(BM_FindAndList)->DenseRange(0, std::size(kFindCases) - 1);

void ListWholeIDCard(benchmark::State& state, LineSink& sink) {
    const ShippedTables& tables = Shipped();
    for (auto _ : state) {
        FindState found = Find("", LookupMode::IDCard, tables.Tables);
        ListResults(found, sink);
    }
    state.SetItemsProcessed(state.iterations() * tables.IDCard.Count());
}

void BM_ListWholeIDCardIntoLineList(benchmark::State& state) {
    LineList list;
    ListWholeIDCard(state, list);
}
BENCHMARK(BM_ListWholeIDCardIntoLineList);

void BM_ListWholeIDCardIntoCountingSink(benchmark::State& state) {
    CountingSink sink;
    ListWholeIDCard(state, sink);
    benchmark::DoNotOptimize(sink.Bytes());
}
BENCHMARK(BM_ListWholeIDCardIntoCountingSink);

} // namespace
} // namespace quenlo
