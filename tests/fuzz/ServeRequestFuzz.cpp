// The service's reading of a request, past the HTTP parser: the target and its query string, the
// batch bodies (lines or a JSON array) and the routing, on the shipped tables. The input is a
// byte choosing the method and the content type, the target, a zero byte, then the body. Every
// answer is one the service gives, and its body is UTF-8.
#include "base/GbkCodec.h"
#include "server/ApiHandler.h"
#include "server/Metrics.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzInput.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

constexpr std::array<unsigned, 7> kStatuses{200, 400, 403, 404, 405, 413, 500};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quenlo;
    static const TableSnapshot tables("");
    static const Metrics metrics({"/health"});
    static const ServeLimits limits = [] {
        ServeLimits fewer;
        fewer.QueriesPerRequest = 1000; // runs stay short
        return fewer;
    }();
    static const ApiHandler handler(limits, "0.0.0.0", metrics,
                                    [] { return std::optional<std::string>("no reload here"); });
    if (size == 0)
        return 0;
    const FuzzInput input = SplitFuzzInput(data, size);
    const ApiRequest request{input.Choice & 1 ? "POST" : "GET", input.First,
                             input.Choice & 2 ? "application/json" : "text/plain", input.Second,
                             (input.Choice & 4) != 0};
    const ApiAnswer answer = handler.Answer(request, tables);
    FuzzCheck(std::find(kStatuses.begin(), kStatuses.end(), answer.Status) != kStatuses.end(),
              "an answer the service gives");
    FuzzCheck(!answer.Body.empty() || answer.Status == 200, "an error has a body");
    FuzzCheck(IsUtf8(answer.Body), "the body is UTF-8");
    return 0;
}
