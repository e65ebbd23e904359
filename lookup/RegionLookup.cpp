#include "lookup/RegionLookup.h"

#include "base/GbkBytes.h"
#include "lookup/IdMessages.h"

#include <algorithm>

namespace quenlo {
namespace {

constexpr std::size_t kCodeLength = 6;

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool IsCode(std::string_view text) {
    return text.size() == kCodeLength &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

RegionAnswer Answer(std::vector<DivisionRun> runs, std::string_view notFound) {
    if (runs.empty())
        return {RegionFindStatus::NotFound, {}, notFound};
    return {RegionFindStatus::Found, std::move(runs), {}};
}

RegionAnswer RunsOfCode(std::string_view digits, const DivisionHistory& history) {
    std::int32_t code = 0;
    for (const char c : digits)
        code = code * 10 + (c - '0');
    const DivisionHistory::Range range = history.RunsOf(code);
    std::vector<DivisionRun> runs;
    for (std::size_t i = range.First; i < range.End; ++i)
        runs.push_back(history.Run(i));
    return Answer(std::move(runs), kRegionNotFound);
}

RegionAnswer RunsNamed(std::string_view text, const DivisionHistory& history) {
    std::vector<DivisionRun> runs;
    for (std::size_t i = 0; i < history.RunCount(); ++i) {
        const DivisionRun run = history.Run(i);
        if (ContainsAtCharBoundary(run.Name, text))
            runs.push_back(run);
    }
    return Answer(std::move(runs), kRegionNoName);
}

} // namespace

RegionAnswer LookUpRegion(std::string_view text, const DivisionHistory& history) {
    const std::string_view query = Trimmed(text);
    if (query.empty())
        return {RegionFindStatus::Invalid, {}, kRegionEmpty};
    return IsCode(query) ? RunsOfCode(query, history) : RunsNamed(query, history);
}

} // namespace quenlo
