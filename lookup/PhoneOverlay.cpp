#include "lookup/PhoneOverlay.h"

#include "lookup/TabFields.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <optional>

namespace quenlo {
namespace {

constexpr std::string_view kHeader = "kind\tkey\tprovince\tcity\tarea_code\tcarrier\tnote";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kFields = 7;

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsSegment(std::string_view key) {
    return key.size() == 7 && key[0] == '1' && AllDigits(key);
}

// The plan's area codes: 010 and 02x have three digits, every other one four.
bool IsAreaCode(std::string_view code) {
    if (code.size() < 3 || code[0] != '0' || code[1] == '0' || !AllDigits(code))
        return false;
    return code.size() == (code[1] == '1' || code[1] == '2' ? 3u : 4u);
}

std::int32_t SegmentOf(std::string_view key) {
    return std::accumulate(key.begin(), key.end(), std::int32_t{0},
                           [](std::int32_t value, char c) { return value * 10 + (c - '0'); });
}

} // namespace

std::string_view OverlayProblemText(OverlayProblem problem) {
    switch (problem) {
    case OverlayProblem::BadHeader:
        return "the first line is not the header kind, key, province, city, area_code, carrier, "
               "note (separated by TABs)";
    case OverlayProblem::FieldCount:
        return "not seven fields separated by TABs";
    case OverlayProblem::UnknownKind:
        return "the kind is neither mobile nor landline";
    case OverlayProblem::BadSegment:
        return "a mobile key is seven digits starting with 1";
    case OverlayProblem::BadAreaCode:
        return "an area code is 010, 02x, or 0 and three digits";
    case OverlayProblem::RepeatedSegment:
        return "the segment has an entry on an earlier line";
    case OverlayProblem::NotGbk:
        break;
    }
    return "not UTF-8 text that GBK can hold";
}

std::variant<PhoneOverlay, OverlayError> PhoneOverlay::Read(std::istream& in, const ToGbk& toGbk) {
    PhoneOverlay overlay;
    std::string line;
    std::size_t number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.ends_with('\r'))
            line.pop_back();
        if (number == 1) {
            if (line.starts_with(kByteOrderMark))
                line.erase(0, kByteOrderMark.size());
            if (line != kHeader)
                return OverlayError{number, OverlayProblem::BadHeader};
            continue;
        }
        if (line.empty() || line.starts_with('#'))
            continue;
        auto entry = overlay.ReadEntry(line, number, toGbk);
        if (const auto* problem = std::get_if<OverlayProblem>(&entry))
            return OverlayError{number, *problem};
        overlay.entries_.push_back(std::move(std::get<Entry>(entry)));
    }
    if (number == 0)
        return OverlayError{1, OverlayProblem::BadHeader};
    if (const std::size_t repeated = overlay.Index())
        return OverlayError{repeated, OverlayProblem::RepeatedSegment};
    return overlay;
}

std::variant<PhoneOverlay::Entry, OverlayProblem>
PhoneOverlay::ReadEntry(std::string_view line, std::size_t number, const ToGbk& toGbk) const {
    const auto fields = SplitTabFields<kFields>(line);
    if (!fields)
        return OverlayProblem::FieldCount;
    const auto& [kind, key, province, city, areaCode, carrier, note] = *fields;
    if (kind != "mobile" && kind != "landline")
        return OverlayProblem::UnknownKind;
    Entry entry{kind == "mobile", std::string(key), {}, {}, std::string(areaCode), {}, {}, number};
    if (entry.Mobile && !IsSegment(key))
        return OverlayProblem::BadSegment;
    if (!entry.Mobile && !IsAreaCode(key))
        return OverlayProblem::BadAreaCode;
    if (!areaCode.empty() && !IsAreaCode(areaCode))
        return OverlayProblem::BadAreaCode;
    if (!entry.Mobile)
        entry.AreaCode = key;
    for (auto [from, to] : {std::pair{province, &entry.Province}, std::pair{city, &entry.City},
                            std::pair{carrier, &entry.Carrier}, std::pair{note, &entry.Note}})
        if (!toGbk(from, *to))
            return OverlayProblem::NotGbk;
    return entry;
}

// Views of the entries, which stay where they are from here on. Returns the line of a segment
// given a second time, or 0.
std::size_t PhoneOverlay::Index() {
    std::vector<const Entry*> mobile, landline;
    for (const Entry& entry : entries_)
        (entry.Mobile ? mobile : landline).push_back(&entry);
    const auto byKey = [](const Entry* a, const Entry* b) { return a->Key < b->Key; };
    std::stable_sort(mobile.begin(), mobile.end(), byKey);
    std::stable_sort(landline.begin(), landline.end(), byKey);
    const auto repeated =
        std::adjacent_find(mobile.begin(), mobile.end(),
                           [](const Entry* a, const Entry* b) { return a->Key == b->Key; });
    if (repeated != mobile.end())
        return (*std::next(repeated))->Line;
    const auto record = [](const Entry* e) {
        return PhoneRecord{e->AreaCode, e->Province, e->City, e->Carrier, e->Note, e->Line};
    };
    for (const Entry* entry : mobile) {
        segments_.push_back(SegmentOf(entry->Key));
        mobile_.push_back(record(entry));
    }
    for (const Entry* entry : landline)
        landline_.push_back(record(entry));
    return 0;
}

const PhoneRecord* PhoneOverlay::FindMobile(std::int32_t segment) const {
    const auto found = std::lower_bound(segments_.begin(), segments_.end(), segment);
    if (found == segments_.end() || *found != segment)
        return nullptr;
    return &mobile_[static_cast<std::size_t>(found - segments_.begin())];
}

std::span<const PhoneRecord> PhoneOverlay::FindLandline(std::string_view areaCode) const {
    const auto first = std::find_if(landline_.begin(), landline_.end(),
                                    [&](const PhoneRecord& r) { return r.AreaCode == areaCode; });
    const auto last = std::find_if(first, landline_.end(),
                                   [&](const PhoneRecord& r) { return r.AreaCode != areaCode; });
    return {first, last};
}

std::vector<std::string_view> PhoneOverlay::AreaCodes() const {
    std::vector<std::string_view> codes;
    for (const PhoneRecord& record : landline_)
        if (codes.empty() || codes.back() != record.AreaCode)
            codes.push_back(record.AreaCode);
    return codes;
}

} // namespace quenlo
