#include "server/ApiHandler.h"

#include "base/GbkCodec.h"
#include "query/Escapes.h"
#include "query/RecordWriter.h"
#include "server/BatchQueries.h"
#include "server/Metrics.h"
#include "server/RequestTarget.h"
#include "server/ServedKinds.h"
#include "server/StringOutput.h"

#include <algorithm>

namespace quenlo {
namespace {

constexpr std::string_view kModePrefix = "/v1/";

std::string
JsonObject(std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
    std::string json = "{";
    for (const auto& [name, value] : fields) {
        if (json.size() > 1)
            json += ',';
        AppendJsonString(json, name);
        json += ':';
        AppendJsonString(json, value);
    }
    return json + '}';
}

ApiAnswer OkAnswer(std::string body, std::string_view contentType = "application/json") {
    ApiAnswer answer;
    answer.ContentType = contentType;
    answer.Body = std::move(body);
    return answer;
}

ApiAnswer WrongMethod(std::string_view allow) {
    ApiAnswer answer =
        ErrorAnswer(405, "method_not_allowed", "this path takes " + std::string(allow) + " only");
    answer.Allow = allow;
    return answer;
}

// Runs `queries` (UTF-8) and writes their records as JSON Lines to `out`; returns the count.
std::uint64_t WriteRecords(const QueryRunner& runner, QueryKind kind,
                           const std::vector<std::string_view>& queries, std::ostream& out) {
    TerminalCodec codec;
    RecordWriter writer(OutputFormat::Json, kind, out, codec);
    std::uint64_t records = 0;
    std::string gbk;
    for (const std::string_view query : queries) {
        const auto write = [&](const Record& record) {
            writer.Write(query, record);
            ++records;
        };
        const bool inGbk = codec.ToGbk(query, gbk) == TerminalCodec::Conversion::Done;
        runner.Records(inGbk ? std::optional<std::string_view>(gbk) : std::nullopt, write);
    }
    return records;
}

} // namespace

ApiAnswer ErrorAnswer(unsigned status, std::string_view code, std::string_view message) {
    ApiAnswer answer;
    answer.Status = status;
    answer.Body = JsonObject({{"error", code}, {"message", message}});
    answer.LogNote = std::string(code);
    return answer;
}

ApiHandler::ApiHandler(const ServeLimits& limits, std::string programVersion,
                       const Metrics& metrics, Reloader reload)
    : limits_(limits), programVersion_(std::move(programVersion)), metrics_(metrics),
      reload_(std::move(reload)) {}

ApiAnswer ApiHandler::Answer(const ApiRequest& request, const TableSnapshot& tables) const {
    const std::string_view path = SplitTarget(request.Target).Path;
    const bool get = request.Method == "GET";
    ApiAnswer answer;
    if (path == "/health") {
        answer = get ? OkAnswer(JsonObject({{"status", "ok"}})) : WrongMethod("GET");
    } else if (path == "/metrics") {
        answer = get ? OkAnswer(metrics_.Text(tables.DataVersion()),
                                "text/plain; version=0.0.4; charset=utf-8")
                     : WrongMethod("GET");
    } else if (path == "/v1/version") {
        answer = get ? Version(tables) : WrongMethod("GET");
    } else if (path == "/admin/reload") {
        answer = request.Method == "POST" ? Reload(request) : WrongMethod("POST");
    } else if (path.starts_with(kModePrefix)) {
        const std::string_view mode = path.substr(kModePrefix.size());
        const std::optional<QueryKind> kind = KindFromName(mode);
        if (!kind)
            return ErrorAnswer(400, "unknown_mode", "unknown mode; modes: " + KindNames());
        answer = Lookup(*kind, request, tables);
        answer.Route = RouteOf(*kind);
        return answer;
    } else {
        return ErrorAnswer(404, "not_found", "no such path");
    }
    answer.Route = path;
    return answer;
}

ApiAnswer ApiHandler::Lookup(QueryKind kind, const ApiRequest& request,
                             const TableSnapshot& tables) const {
    if (request.Method == "POST")
        return LookupMany(kind, request, tables);
    if (request.Method != "GET")
        return WrongMethod("GET, POST");
    const QueryParameter query = FindQueryParameter(SplitTarget(request.Target).Query, "q");
    switch (query.What) {
    case QueryParameter::Result::Missing:
        return ErrorAnswer(400, "missing_query", "the query parameter q is missing");
    case QueryParameter::Result::BadEscape:
        return ErrorAnswer(400, "bad_escape", "q holds a % that is not followed by two hex digits");
    case QueryParameter::Result::Found:
        break;
    }
    if (!IsUtf8(query.Value))
        return ErrorAnswer(400, "not_utf8", "q is not UTF-8");
    return LookupOne(kind, query.Value, tables);
}

ApiAnswer ApiHandler::LookupOne(QueryKind kind, std::string_view query,
                                const TableSnapshot& tables) const {
    StringOutput lines;
    ApiAnswer answer;
    answer.Records = WriteRecords(tables.Runner(kind), kind, {query}, lines);
    // Each record is one line of JSON, whose strings hold no raw line feed: the lines joined by
    // commas are the array.
    std::string& records = lines.Text();
    if (!records.empty())
        records.pop_back();
    std::replace(records.begin(), records.end(), '\n', ',');
    answer.Body = "{\"records\":[" + records + "]}";
    return answer;
}

ApiAnswer ApiHandler::LookupMany(QueryKind kind, const ApiRequest& request,
                                 const TableSnapshot& tables) const {
    BatchQueries batch = IsJsonContentType(request.ContentType)
                             ? QueriesOfJsonArray(request.Body, limits_.QueriesPerRequest)
                             : QueriesOfLines(request.Body, limits_.QueriesPerRequest);
    if (batch.Error)
        return ErrorAnswer(batch.Error->Status, batch.Error->Code, batch.Error->Message);
    StringOutput lines;
    lines.Text().reserve(batch.Queries.size() * 128);
    ApiAnswer answer;
    answer.ContentType = "application/x-ndjson";
    answer.Records = WriteRecords(tables.Runner(kind), kind, batch.Queries, lines);
    answer.Body = std::move(lines.Text());
    return answer;
}

ApiAnswer ApiHandler::Version(const TableSnapshot& tables) const {
    return OkAnswer(JsonObject({{"program", programVersion_}, {"data", tables.DataVersion()}}));
}

ApiAnswer ApiHandler::Reload(const ApiRequest& request) const {
    if (!request.FromLoopback)
        return ErrorAnswer(403, "forbidden", "reload answers to loopback clients only");
    if (const std::optional<std::string> error = reload_()) {
        ApiAnswer answer = ErrorAnswer(500, "reload_failed", *error);
        answer.LogNote.clear(); // the reload logs its own failure
        return answer;
    }
    return OkAnswer(JsonObject({{"status", "reloaded"}}));
}

} // namespace quenlo
