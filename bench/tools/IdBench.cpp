// The ID-number check in process: reading the number, checking its date and check character,
// and placing its division code in the history built into the program, over a fixed spread of
// made-up numbers (most valid on codes of every edition, one in 16 with a wrong check character,
// one in 32 not a number).
#include "base/Stream.h"
#include "lookup/DivisionHistory.h"
#include "lookup/IdLookup.h"
#include "platform/core/Resources.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace quenlo {
namespace {

constexpr CivilDate kToday{2025, 6, 15};

const DivisionHistory& History() {
    static const DivisionHistory history(OpenInfoResource("Divisions"));
    return history;
}

std::vector<std::string> MakeNumbers() {
    const DivisionHistory& history = History();
    std::mt19937 random(2025);
    std::uniform_int_distribution<std::size_t> run(0, history.RunCount() - 1);
    std::uniform_int_distribution<int> year(1930, 2020), day(1, 28), month(1, 12), kind(0, 31);
    std::vector<std::string> numbers;
    for (int i = 0; i < 4096; ++i) {
        char body[18];
        std::snprintf(body, sizeof body, "%06d%04d%02d%02d%03d", history.Run(run(random)).Code,
                      year(random), month(random), day(random), i % 1000);
        std::string number(body, 17);
        number += IdCheckCharacter(number);
        const int k = kind(random);
        if (k < 2)
            number[17] = number[17] == '0' ? '1' : '0';
        else if (k == 2)
            number[3] = 'A';
        numbers.push_back(number);
    }
    return numbers;
}

const std::vector<std::string>& Numbers() {
    static const std::vector<std::string> numbers = MakeNumbers();
    return numbers;
}

void BM_CheckId(benchmark::State& state) {
    const DivisionHistory& history = History();
    const std::vector<std::string>& numbers = Numbers();
    std::size_t i = 0;
    for (auto _ : state) {
        const IdAnswer answer = CheckId(numbers[i++ & 4095], kToday, history);
        benchmark::DoNotOptimize(answer.Region);
    }
}
BENCHMARK(BM_CheckId);

void BM_ReadIdNumber(benchmark::State& state) {
    const std::vector<std::string>& numbers = Numbers();
    std::size_t i = 0;
    for (auto _ : state) {
        const IdNumber number = ReadIdNumber(numbers[i++ & 4095], kToday);
        benchmark::DoNotOptimize(number.Digits);
    }
}
BENCHMARK(BM_ReadIdNumber);

void BM_LoadDivisionHistory(benchmark::State& state) {
    for (auto _ : state) {
        const DivisionHistory history(OpenInfoResource("Divisions"));
        benchmark::DoNotOptimize(history.RunCount());
    }
}
BENCHMARK(BM_LoadDivisionHistory);

} // namespace
} // namespace quenlo
