#pragma once

#include "server/ServeLimits.h"
#include "server/TableSnapshot.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quenlo {

class Metrics;

// A whole HTTP request, as far as the service reads it.
struct ApiRequest {
    std::string_view Method; // "GET", "POST" ...
    std::string_view Target;
    std::string_view ContentType;
    std::string_view Body;
    bool FromLoopback = false;
};

struct ApiAnswer {
    unsigned Status = 200;
    std::string_view ContentType = "application/json";
    std::string Body;
    std::string_view Allow; // 405: the methods the path takes
    std::string_view Route; // the route counted in the metrics, "" for none
    std::uint64_t Records = 0;
    std::string LogNote; // an error worth a log line; never holds query text
};

// The service's answers: routes a request, runs its queries on a snapshot of the tables and
// writes the records as quenlo-find --format=json does.
//
//   GET  /v1/{mode}?q=TEXT   {"records":[...]}
//   POST /v1/{mode}          one query per line, or a JSON array of strings: JSON Lines
//   GET  /health, /metrics, /v1/version
//   POST /admin/reload       loopback peers only
class ApiHandler {
public:
    // Reloads the tables; nothing on success, else the message.
    using Reloader = std::function<std::optional<std::string>()>;

    ApiHandler(const ServeLimits& limits, std::string programVersion, const Metrics& metrics,
               Reloader reload);

    ApiAnswer Answer(const ApiRequest& request, const TableSnapshot& tables) const;

private:
    ApiAnswer Lookup(QueryKind kind, const ApiRequest& request, const TableSnapshot& tables) const;
    ApiAnswer LookupOne(QueryKind kind, std::string_view query, const TableSnapshot& tables) const;
    ApiAnswer LookupMany(QueryKind kind, const ApiRequest& request,
                         const TableSnapshot& tables) const;
    ApiAnswer Version(const TableSnapshot& tables) const;
    ApiAnswer Reload(const ApiRequest& request) const;

    ServeLimits limits_;
    std::string programVersion_;
    const Metrics& metrics_;
    Reloader reload_;
};

// The small typed JSON body of an error answer: {"error":"not_found","message":"..."}.
ApiAnswer ErrorAnswer(unsigned status, std::string_view code, std::string_view message);

} // namespace quenlo
