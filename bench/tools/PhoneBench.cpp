// The phone lookup in process: reading the number and finding its segment or area code, on the
// tables built into the program, over a fixed spread of numbers: plain digits (most mobile, some
// landline, some that are not numbers), and the same numbers in the ways people write them.
#include "lookup/PhoneLookup.h"
#include "lookup/PhoneTables.h"
#include "platform/core/Gbk.h"
#include "platform/core/Resources.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <array>
#include <random>
#include <string>
#include <vector>

namespace quenlo {
namespace {

InfoOpener Resources() {
    return [](std::string_view name) { return OpenInfoResource(name); };
}

const PhoneTables& Loaded() {
    static const PhoneTables tables(Resources());
    return tables;
}

std::string Gbk(const char* utf8) {
    std::string gbk;
    UnicodeToGbk(QString::fromUtf8(utf8), gbk);
    return gbk;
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

// The same numbers written as address books and forms write them: a label, +86 in
// parentheses, full-width digits, dots, an extension.
std::vector<std::string> WrittenNumbers() {
    const std::array<std::string, 6> forms{"",          Gbk("手机："), "(+86)",
                                           "Tel: +86 ", Gbk("电话 "),  ""};
    std::vector<std::string> numbers = Numbers();
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        std::string& number = numbers[i];
        if (i % 7 == 3 && number.size() == 11) {
            std::string wide; // full-width digits: A3 B0 to A3 B9
            for (const char digit : number)
                wide += {'\xA3', static_cast<char>(0xB0 + (digit - '0'))};
            number = wide;
        } else if (i % 5 == 2 && number.size() == 11) {
            number = number.substr(0, 3) + "." + number.substr(3, 4) + "." + number.substr(7);
        }
        number = forms[i % forms.size()] + number;
        if (i % 11 == 0)
            number += Gbk(" 转123");
        if (i % 13 == 0)
            number += "\t";
    }
    return numbers;
}

void LookUpEach(benchmark::State& state, const std::vector<std::string>& numbers) {
    const PhoneTables& tables = Loaded();
    std::size_t i = 0;
    for (auto _ : state) {
        const PhoneAnswer answer = LookUpPhone(numbers[i++ & 4095], tables);
        benchmark::DoNotOptimize(answer.Records().data());
    }
}

void BM_LookUpPhone(benchmark::State& state) {
    LookUpEach(state, Numbers());
}
BENCHMARK(BM_LookUpPhone);

void BM_LookUpWrittenForm(benchmark::State& state) {
    LookUpEach(state, WrittenNumbers());
}
BENCHMARK(BM_LookUpWrittenForm);

void BM_PhoneTableFind(benchmark::State& state) {
    const PhoneTables& tables = Loaded();
    std::mt19937 random(2025);
    std::uniform_int_distribution<int> segment(1300000, 1999999);
    std::vector<std::int32_t> segments(4096);
    for (std::int32_t& s : segments)
        s = segment(random);
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(tables.Segments().Find(segments[i++ & 4095]));
}
BENCHMARK(BM_PhoneTableFind);

void BM_LoadPhoneTables(benchmark::State& state) {
    for (auto _ : state) {
        PhoneTables tables(Resources());
        benchmark::DoNotOptimize(tables.Segments().RecordCount());
    }
}
BENCHMARK(BM_LoadPhoneTables);

} // namespace
} // namespace quenlo
