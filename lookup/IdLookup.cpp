#include "lookup/IdLookup.h"

#include "lookup/IdMessages.h"

namespace quenlo {
namespace {

// The first edition. A code listed from it may be older, so a birth before it is no note.
constexpr std::int32_t kFirstEdition = 1981;

std::string_view ProblemMessage(IdProblem problem) {
    switch (problem) {
    case IdProblem::Characters:
        return kIdBadCharacter;
    case IdProblem::Length:
        return kIdBadLength;
    case IdProblem::Date:
        return kIdBadDate;
    case IdProblem::Checksum:
        return kIdBadChecksum;
    case IdProblem::None:
        break;
    }
    return {};
}

std::int32_t CodeOf(std::string_view digits) {
    std::int32_t code = 0;
    for (const char c : digits)
        code = code * 10 + (c - '0');
    return code;
}

// How far `year` lies from the years of run i, which was in use from its first year through
// part of its last.
std::int32_t Distance(const DivisionHistory& history, std::size_t i, std::int32_t year) {
    if (year < history.FirstYear(i))
        return history.FirstYear(i) - year;
    if (history.LastYear(i) != 0 && year > history.LastYear(i))
        return year - history.LastYear(i);
    return 0;
}

// The run of `runs` nearest to `year`; of runs equally near, the later.
std::size_t NearestRun(const DivisionHistory& history, DivisionHistory::Range runs,
                       std::int32_t year) {
    std::size_t best = runs.First;
    for (std::size_t i = runs.First + 1; i < runs.End; ++i) {
        if (Distance(history, i, year) <= Distance(history, best, year))
            best = i;
    }
    return best;
}

// The Today field of the latest run of the prefecture, else the province, of `code`.
std::string_view EnclosingToday(const DivisionHistory& history, std::int32_t code) {
    for (const std::int32_t enclosing : {code / 100 * 100, code / 10000 * 10000}) {
        const DivisionHistory::Range runs = history.RunsOf(enclosing);
        if (!runs.Empty() && !history.Run(runs.End - 1).Today.empty())
            return history.Run(runs.End - 1).Today;
    }
    return {};
}

bool BornOutsideYears(const IdAnswer& answer) {
    const std::int32_t year = answer.Number.Birth.Year;
    return (year < answer.FirstYear && answer.FirstYear > kFirstEdition) ||
           (answer.LastYear != 0 && year > answer.LastYear);
}

void PlaceRegion(IdAnswer& answer, const DivisionHistory& history, CivilDate today) {
    const std::int32_t code = CodeOf(answer.Number.RegionCode());
    const DivisionHistory::Range runs = history.RunsOf(code);
    if (runs.Empty()) {
        answer.Status = RegionStatus::Unknown;
        answer.Today = EnclosingToday(history, code);
        return;
    }
    answer.FirstYear = history.FirstYear(runs.First);
    answer.LastYear = history.LastYear(runs.End - 1);
    answer.Status = answer.LastYear == 0 ? RegionStatus::Current : RegionStatus::Historical;
    if (answer.Status == RegionStatus::Historical)
        answer.Today = history.Run(runs.End - 1).Today;
    const bool born =
        answer.Number.Problem == IdProblem::None || answer.Number.Problem == IdProblem::Checksum;
    answer.Region =
        history.Run(NearestRun(history, runs, born ? answer.Number.Birth.Year : today.Year));
}

} // namespace

IdAnswer CheckId(std::string_view text, CivilDate today, const DivisionHistory& history) {
    IdAnswer answer;
    answer.Number = ReadIdNumber(text, today);
    const IdProblem problem = answer.Number.Problem;
    answer.Message = ProblemMessage(problem);
    if (problem == IdProblem::Characters || problem == IdProblem::Length)
        return answer;
    PlaceRegion(answer, history, today);
    if (problem == IdProblem::Date)
        return answer;
    answer.Age = AgeOn(answer.Number.Birth, today);
    if (problem != IdProblem::None)
        return answer;
    if (answer.Status == RegionStatus::Unknown)
        answer.Message = kIdUnknownRegion;
    else if (BornOutsideYears(answer))
        answer.Message = kIdBirthOutsideRegionYears;
    return answer;
}

} // namespace quenlo
