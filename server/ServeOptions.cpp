#include "server/ServeOptions.h"

#include "query/QueryKind.h"

#include <charconv>
#include <limits>
#include <optional>

namespace quenlo {
namespace {

template <typename Number>
std::optional<Number> NumberOf(std::string_view text, Number low, Number high) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

// "ADDR:PORT", the address of IPv6 in brackets: "127.0.0.1:8086", "[::1]:0".
bool ParseListen(std::string_view text, ServeOptions& options) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0)
        return false;
    std::string_view address = text.substr(0, colon);
    if (address.starts_with('[') && address.ends_with(']'))
        address = address.substr(1, address.size() - 2);
    const auto port = NumberOf<unsigned short>(text.substr(colon + 1), 0, 65535);
    if (!port || address.empty())
        return false;
    options.Address = address;
    options.Port = *port;
    return true;
}

bool SetMilliseconds(std::string_view text, std::chrono::milliseconds& setting) {
    const auto value = NumberOf<long>(text, 1, 3'600'000);
    if (value)
        setting = std::chrono::milliseconds(*value);
    return value.has_value();
}

bool ParseOption(std::string_view name, std::string_view value, ServeOptions& options) {
    if (name == "--listen")
        return ParseListen(value, options);
    if (name == "--threads") {
        const auto threads = NumberOf<unsigned>(value, 1, 256);
        options.Threads = threads.value_or(0);
        return threads.has_value();
    }
    if (name == "--overlay") {
        options.Overlay = value;
        return !value.empty();
    }
    if (name == "--port-file") {
        options.PortFile = value;
        return !value.empty();
    }
    if (name == "--max-connections") {
        const auto count = NumberOf<std::size_t>(value, 1, 1'000'000);
        options.Limits.Connections = count.value_or(0);
        return count.has_value();
    }
    if (name == "--request-timeout")
        return SetMilliseconds(value, options.Limits.RequestTime);
    if (name == "--idle-timeout")
        return SetMilliseconds(value, options.Limits.IdleTime);
    return false;
}

ServeOptions Asking(ServeOptions::Action action, std::string error = {}) {
    ServeOptions options;
    options.What = action;
    options.Error = std::move(error);
    return options;
}

} // namespace

ServeOptions ParseServeOptions(const std::vector<std::string>& args) {
    ServeOptions options;
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h")
            return Asking(ServeOptions::Action::Help);
        if (arg == "--version")
            return Asking(ServeOptions::Action::Version);
        const std::size_t equals = arg.find('=');
        if (!arg.starts_with("--") || equals == std::string::npos)
            return Asking(ServeOptions::Action::UsageError, "unknown argument: " + arg);
        if (!ParseOption(std::string_view(arg).substr(0, equals),
                         std::string_view(arg).substr(equals + 1), options))
            return Asking(ServeOptions::Action::UsageError, "bad option: " + arg);
    }
    return options;
}

std::string ServeHelpText() {
    return R"(Usage: quenlo-serve [OPTION]...
Answers Quenlo's lookups over HTTP with JSON, on the tables built into the program.

  GET  /v1/MODE?q=TEXT   the records of one query: {"records":[...]}
  POST /v1/MODE          one query per line (or a JSON array of strings with
                         Content-Type: application/json): JSON Lines, one or more
                         records per query, in order; at most 100000 queries
  GET  /health           200 once the tables are loaded
  GET  /metrics          Prometheus text format
  GET  /v1/version       program and data versions (the data version is also in
                         the Quenlo-Data-Version header of every answer)
  POST /admin/reload     reload the overlay file (loopback clients only)

MODE: )" + KindNames() +
           R"(.
The records are those of quenlo-find --format=json MODE TEXT.

Options:
  --listen=ADDR:PORT       where to listen (default 127.0.0.1:8086; [::1]:PORT for
                           IPv6; port 0 takes a free port)
  --threads=N              worker threads (default: one per core)
  --overlay=FILE           the overlay file, read at start and on reload
  --port-file=FILE         write the port listened on to FILE
  --max-connections=N      open connections at most (default 4096)
  --request-timeout=MS     time for a whole request to arrive (default 10000)
  --idle-timeout=MS        time a kept-alive connection may idle (default 30000)
  -h, --help               show this help and exit
  --version                show the version and exit

SIGHUP reloads the tables as /admin/reload does: requests in flight finish on the
old tables, and a reload that fails keeps them. SIGTERM stops accepting, finishes
the requests in flight (5 seconds at most) and exits with status 0.
)";
}

} // namespace quenlo
