#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quenlo {

// The parts of a request target, "/v1/phone?q=138%200013" (origin form): the path as sent and
// the query string after the first "?", without it.
struct RequestTarget {
    std::string_view Path;
    std::string_view Query;
};

RequestTarget SplitTarget(std::string_view target);

// The value of the first parameter `name` of a query string of "&"-separated name=value pairs,
// percent-decoded, with "+" as a space (HTML form encoding).
struct QueryParameter {
    enum class Result { Found, Missing, BadEscape };
    Result What = Result::Missing;
    std::string Value; // Found
};

QueryParameter FindQueryParameter(std::string_view query, std::string_view name);

} // namespace quenlo
