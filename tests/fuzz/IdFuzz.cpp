// The ID-number reader, the division history's loader and the id and region lookups on any
// number and any history. The input is a mode byte (even: id, odd: region), the query, a zero
// byte, then the history's text; a history that does not load is replaced by an empty one.
#include "base/Exceptions.h"
#include "base/Stream.h"
#include "lookup/DivisionHistory.h"
#include "lookup/IdLookup.h"
#include "lookup/RegionLookup.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzInput.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr quenlo::CivilDate kToday{2025, 6, 15};

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

quenlo::DivisionHistory Load(std::string_view text) {
    try {
        return quenlo::DivisionHistory(std::make_unique<quenlo::TMemoryStream>(std::string(text)));
    } catch (const quenlo::EReadError&) {
        return {};
    }
}

// Whatever the reader takes has 18 characters, the first 17 digits, a real birth date up to
// today and its own check character, and reads back as itself.
void CheckNumber(const quenlo::IdNumber& number) {
    if (number.Problem == quenlo::IdProblem::Characters ||
        number.Problem == quenlo::IdProblem::Length) {
        FuzzCheck(number.Text().empty(), "no digits before the date");
        return;
    }
    const std::string_view digits = number.Text();
    FuzzCheck(digits.size() == 18 && AllDigits(digits.substr(0, 17)), "17 digits");
    if (number.Problem == quenlo::IdProblem::Date)
        return;
    FuzzCheck(number.Birth <= kToday && number.Birth.Year >= 1900, "birth date in range");
    const bool checks = quenlo::IdCheckCharacter(digits) == digits[17];
    FuzzCheck(checks == (number.Problem == quenlo::IdProblem::None), "check character");
    const quenlo::IdNumber again = quenlo::ReadIdNumber(digits, kToday);
    FuzzCheck(again.Problem == number.Problem && again.Text() == digits, "reads back as itself");
}

void CheckId(std::string_view query, const quenlo::DivisionHistory& history) {
    const quenlo::IdAnswer answer = quenlo::CheckId(query, kToday, history);
    CheckNumber(answer.Number);
    if (answer.Region)
        FuzzCheck(answer.Region->Code == std::stoi(std::string(answer.Number.RegionCode())),
                  "the run of the number's code");
    FuzzCheck(!answer.Region == (answer.Status == quenlo::RegionStatus::Unknown),
              "a run unless unknown");
}

void CheckRegion(std::string_view query, const quenlo::DivisionHistory& history) {
    const quenlo::RegionAnswer answer = quenlo::LookUpRegion(query, history);
    FuzzCheck(answer.Runs.empty() == (answer.Status != quenlo::RegionFindStatus::Found),
              "found runs");
    FuzzCheck(answer.Runs.size() <= history.RunCount(), "runs of the history");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const FuzzInput input = SplitFuzzInput(data, size);
    const std::string_view query = input.First;
    const quenlo::DivisionHistory history = Load(input.Second);
    for (std::size_t i = 0; i < history.RunCount(); ++i) {
        const quenlo::DivisionHistory::Range runs = history.RunsOf(history.Run(i).Code);
        FuzzCheck(runs.First <= i && i < runs.End, "every run is found by its code");
    }
    if (input.Choice % 2 == 0)
        CheckId(query, history);
    else
        CheckRegion(query, history);
    return 0;
}
