#include "query/Record.h"

namespace quenlo {

std::string_view StatusWord(RecordStatus status) {
    switch (status) {
    case RecordStatus::Found:
        return "found";
    case RecordStatus::Search:
        return "search";
    case RecordStatus::NotFound:
        return "notfound";
    case RecordStatus::Valid:
        return "valid";
    case RecordStatus::Invalid:
        break;
    }
    return "invalid";
}

RecordParts ValueParts(std::string_view value, std::size_t count) {
    RecordParts parts{};
    for (std::size_t i = 0; i < count && i < parts.size(); ++i) {
        const std::size_t space = i + 1 < count ? value.find(' ') : std::string_view::npos;
        parts[i] = value.substr(0, space);
        value = space == std::string_view::npos ? std::string_view() : value.substr(space + 1);
    }
    return parts;
}

} // namespace quenlo
