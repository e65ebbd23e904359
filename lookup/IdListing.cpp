#include "lookup/IdListing.h"

#include "lookup/IdMessages.h"
#include "lookup/ResultListing.h"

#include <vector>

namespace quenlo {
namespace {

constexpr std::string_view kYears = "\xCB\xEA";                       // 岁
constexpr std::string_view kLiesToday = "\xBD\xF1\xCA\xF4 ";          // 今属
constexpr std::string_view kOpen = "\xA3\xA8";                        // （
constexpr std::string_view kClose = "\xA3\xA9";                       // ）
constexpr std::string_view kSuccessors = " \xBA\xF3\xBC\xCC\xA3\xBA"; // 后继：

void AppendPart(std::string& text, std::string_view part) {
    if (part.empty())
        return;
    if (!text.empty())
        text += ' ';
    text += part;
}

// "342401 安徽省 六安地区 六安市（1981-1999）"
std::string RunRow(const DivisionRun& run) {
    std::string row = std::to_string(run.Code);
    row.insert(0, 6 - row.size(), '0');
    AppendPart(row, PlaceOf(run));
    row += kOpen;
    row += YearSpan(run.FirstYear, run.LastYear);
    row += kClose;
    return row;
}

} // namespace

std::string YearSpan(std::int32_t first, std::int32_t last) {
    if (first == 0)
        return {};
    return std::to_string(first) + '-' + (last == 0 ? std::string() : std::to_string(last));
}

std::string PlaceOf(const DivisionRun& run) {
    std::string place(run.Province);
    if (run.Level != DivisionLevel::Province)
        AppendPart(place, run.Prefecture);
    if (run.Level == DivisionLevel::County)
        AppendPart(place, run.Name);
    return place;
}

void ListIdAnswer(const IdAnswer& answer, LineSink& sink) {
    if (answer.Number.Problem != IdProblem::None) {
        ListMessage(sink, answer.Message);
        return;
    }
    const IdNumber& number = answer.Number;
    std::string row(number.Text());
    row += ' ';
    row.append(IsoText(number.Birth).data(), 10);
    row += ' ';
    row += number.Male ? kMale : kFemale;
    row += ' ' + std::to_string(answer.Age);
    row += kYears;
    row += ' ';
    if (answer.Region) {
        row += RunRow(*answer.Region);
    } else {
        row += number.RegionCode();
    }
    std::vector<std::string> rows{std::move(row)};
    if (!answer.Today.empty())
        rows.push_back(std::string(kLiesToday) + std::string(answer.Today));
    if (!answer.Message.empty())
        rows.emplace_back(answer.Message);
    ListMatches(sink, rows);
}

void ListRegionAnswer(const RegionAnswer& answer, LineSink& sink) {
    if (answer.Status != RegionFindStatus::Found) {
        ListMessage(sink, answer.Message);
        return;
    }
    std::vector<std::string> rows;
    for (const DivisionRun& run : answer.Runs) {
        std::string row = RunRow(run);
        if (!run.Successors.empty()) {
            row += kSuccessors;
            row += run.Successors;
        }
        rows.push_back(std::move(row));
    }
    ListMatches(sink, rows);
}

} // namespace quenlo
