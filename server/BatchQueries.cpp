#include "server/BatchQueries.h"

#include "base/GbkBytes.h"
#include "base/GbkCodec.h"

#include <algorithm>
#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>

namespace quenlo {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

BatchQueries Refused(unsigned status, std::string code, std::string message) {
    BatchQueries batch;
    batch.Error = BatchQueries::Problem{status, std::move(code), std::move(message)};
    return batch;
}

BatchQueries TooMany(std::size_t maxQueries) {
    return Refused(413, "too_many_queries",
                   "a request holds at most " + std::to_string(maxQueries) + " queries");
}

} // namespace

bool IsJsonContentType(std::string_view contentType) {
    std::string_view type = contentType.substr(0, contentType.find(';'));
    while (!type.empty() && type.back() == ' ')
        type.remove_suffix(1);
    return SameUpperCased(type, "application/json");
}

BatchQueries QueriesOfLines(std::string_view body, std::size_t maxQueries) {
    if (body.starts_with(kByteOrderMark))
        body.remove_prefix(kByteOrderMark.size());
    const auto lineEnds = static_cast<std::size_t>(std::count(body.begin(), body.end(), '\n'));
    if (lineEnds + (body.empty() || body.ends_with('\n') ? 0 : 1) > maxQueries)
        return TooMany(maxQueries);
    BatchQueries batch;
    batch.Queries.reserve(lineEnds + 1);
    for (std::size_t start = 0, number = 1; start < body.size(); ++number) {
        const std::size_t end = std::min(body.find('\n', start), body.size());
        std::string_view line = body.substr(start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (!IsUtf8(line))
            return Refused(400, "not_utf8", "line " + std::to_string(number) + " is not UTF-8");
        batch.Queries.push_back(line);
        start = end + 1;
    }
    return batch;
}

BatchQueries QueriesOfJsonArray(std::string_view body, std::size_t maxQueries) {
    boost::system::error_code error;
    const boost::json::value document = boost::json::parse(body, error);
    if (error)
        return Refused(400, "bad_json", "the body is not JSON: " + error.message());
    const boost::json::array* array = document.if_array();
    if (!array)
        return Refused(400, "bad_json", "the body is not a JSON array of strings");
    if (array->size() > maxQueries)
        return TooMany(maxQueries);
    BatchQueries batch;
    batch.Owned.reserve(array->size());
    for (std::size_t i = 0; i < array->size(); ++i) {
        const boost::json::string* text = (*array)[i].if_string();
        if (!text)
            return Refused(400, "bad_json", "element " + std::to_string(i) + " is not a string");
        batch.Owned.emplace_back(text->data(), text->size());
    }
    batch.Queries.assign(batch.Owned.begin(), batch.Owned.end());
    return batch;
}

} // namespace quenlo
