// The phone lookup in process: reading the number and finding its segment or area code, on the
// tables built into the program, over a fixed spread of numbers (most mobile, some landline,
// some that are not numbers).
#include "lookup/KeyedTextTable.h"
#include "lookup/PhoneLookup.h"
#include "lookup/PhoneTable.h"
#include "lookup/TableLoading.h"
#include "platform/core/Resources.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace quenlo {
namespace {

struct Tables {
    Tables() : Phones(OpenInfoResource("Phone")) { LoadInfoTable(City, "City"); }
    PhoneTable Phones;
    KeyedTextTable City;
};

const Tables& Loaded() {
    static const Tables tables;
    return tables;
}

// 11-digit numbers of segments 1300000-1999999, one in 16 a landline or not a number.
std::vector<std::string> Numbers() {
    std::mt19937 random(2025);
    std::uniform_int_distribution<int> segment(1300000, 1999999), rest(0, 9999), kind(0, 15);
    std::vector<std::string> numbers;
    for (int i = 0; i < 4096; ++i) {
        const int k = kind(random);
        if (k == 0)
            numbers.push_back("0755-8" + std::to_string(1000000 + rest(random)));
        else if (k == 1)
            numbers.push_back("13x" + std::to_string(rest(random)));
        else
            numbers.push_back(std::to_string(segment(random)) +
                              std::to_string(1000 + rest(random) % 9000));
    }
    return numbers;
}

void BM_LookUpPhone(benchmark::State& state) {
    const Tables& tables = Loaded();
    const std::vector<std::string> numbers = Numbers();
    std::size_t i = 0;
    for (auto _ : state) {
        const PhoneAnswer answer = LookUpPhone(numbers[i++ & 4095], tables.Phones, tables.City);
        benchmark::DoNotOptimize(answer.Record);
    }
}
BENCHMARK(BM_LookUpPhone);

void BM_PhoneTableFind(benchmark::State& state) {
    const Tables& tables = Loaded();
    std::mt19937 random(2025);
    std::uniform_int_distribution<int> segment(1300000, 1999999);
    std::vector<std::int32_t> segments(4096);
    for (std::int32_t& s : segments)
        s = segment(random);
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(tables.Phones.Find(segments[i++ & 4095]));
}
BENCHMARK(BM_PhoneTableFind);

void BM_LoadPhoneTable(benchmark::State& state) {
    for (auto _ : state) {
        PhoneTable table(OpenInfoResource("Phone"));
        benchmark::DoNotOptimize(table.RecordCount());
    }
}
BENCHMARK(BM_LoadPhoneTable);

} // namespace
} // namespace quenlo
