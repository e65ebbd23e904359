#include "query/IdQueries.h"

#include "lookup/IdListing.h"
#include "lookup/IdLookup.h"
#include "lookup/IdMessages.h"
#include "lookup/RegionLookup.h"

#include <array>
#include <charconv>
#include <string>

namespace quenlo {
namespace {

std::string_view ReasonWord(IdProblem problem) {
    switch (problem) {
    case IdProblem::Characters:
        return "chars";
    case IdProblem::Length:
        return "length";
    case IdProblem::Date:
        return "date";
    case IdProblem::Checksum:
        return "checksum";
    case IdProblem::None:
        break;
    }
    return {};
}

std::string_view StatusWordOf(RegionStatus status) {
    switch (status) {
    case RegionStatus::Current:
        return "current";
    case RegionStatus::Historical:
        return "historical";
    case RegionStatus::Unknown:
        break;
    }
    return "unknown";
}

std::string_view LevelWord(DivisionLevel level) {
    switch (level) {
    case DivisionLevel::Province:
        return "province";
    case DivisionLevel::Prefecture:
        return "prefecture";
    case DivisionLevel::County:
        break;
    }
    return "county";
}

// Decimal digits of a small number, kept where a record's part can view them.
struct Number {
    std::array<char, 12> digits{};
    std::size_t length = 0;

    explicit Number(std::int32_t value) {
        length = static_cast<std::size_t>(
            std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr - digits.data());
    }
    std::string_view View() const { return {digits.data(), length}; }
};

// Province, prefecture and county of a run: its own name stands where its level puts it.
void PlaceParts(const DivisionRun& run, std::string_view* parts) {
    parts[0] = run.Province;
    if (run.Level != DivisionLevel::Province)
        parts[1] = run.Prefecture;
    if (run.Level == DivisionLevel::County)
        parts[2] = run.Name;
}

} // namespace

// Parts: birth_date, sex, age, region_code, province, prefecture, county, region_status,
// region_years, today, reason.
bool IdRecords(std::string_view text, CivilDate today, const DivisionHistory& history,
               const RecordSink& sink) {
    const IdAnswer answer = CheckId(text, today, history);
    const IdNumber& number = answer.Number;
    const bool valid = number.Problem == IdProblem::None;
    Record record{valid ? RecordStatus::Valid : RecordStatus::Invalid,
                  std::string(number.Text()),
                  {},
                  answer.Message};
    auto& parts = record.Parts;
    const std::array<char, 10> birth = IsoText(number.Birth);
    const Number age(answer.Age);
    const bool born = valid || number.Problem == IdProblem::Checksum;
    if (born) {
        parts[0] = {birth.data(), birth.size()};
        parts[1] = number.Male ? kMale : kFemale;
        parts[2] = age.View();
    }
    std::string years;
    if (!number.Text().empty()) {
        parts[3] = number.RegionCode();
        if (answer.Region)
            PlaceParts(*answer.Region, &parts[4]);
        parts[7] = StatusWordOf(answer.Status);
        years = YearSpan(answer.FirstYear, answer.LastYear);
        parts[8] = years;
        parts[9] = answer.Today;
    }
    parts[10] = ReasonWord(number.Problem);
    sink(record);
    return valid;
}

bool IdLines(std::string_view text, CivilDate today, const DivisionHistory& history,
             LineSink& sink) {
    const IdAnswer answer = CheckId(text, today, history);
    ListIdAnswer(answer, sink);
    return answer.Number.Problem == IdProblem::None;
}

// Parts: province, prefecture, county, first_year, last_year, level, successors.
bool RegionRecords(std::string_view text, const DivisionHistory& history, const RecordSink& sink) {
    const RegionAnswer answer = LookUpRegion(text, history);
    if (answer.Status != RegionFindStatus::Found) {
        sink({answer.Status == RegionFindStatus::Invalid ? RecordStatus::Invalid
                                                         : RecordStatus::NotFound,
              {},
              {},
              answer.Message});
        return false;
    }
    for (const DivisionRun& run : answer.Runs) {
        const Number code(run.Code), first(run.FirstYear), last(run.LastYear);
        Record record{RecordStatus::Found, std::string(6 - code.length, '0'), {}, {}};
        record.Key += code.View();
        PlaceParts(run, &record.Parts[0]);
        record.Parts[3] = first.View();
        if (!run.InUse())
            record.Parts[4] = last.View();
        record.Parts[5] = LevelWord(run.Level);
        record.Parts[6] = run.Successors;
        sink(record);
    }
    return true;
}

bool RegionLines(std::string_view text, const DivisionHistory& history, LineSink& sink) {
    const RegionAnswer answer = LookUpRegion(text, history);
    ListRegionAnswer(answer, sink);
    return answer.Status == RegionFindStatus::Found;
}

} // namespace quenlo
