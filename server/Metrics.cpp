#include "server/Metrics.h"

#include <algorithm>
#include <cstdio>

namespace quenlo {
namespace {

// Prometheus's label value escaping: backslash, quote and line feed.
std::string LabelValue(std::string_view value) {
    std::string escaped;
    for (const char c : value) {
        if (c == '\\' || c == '"')
            escaped += '\\';
        escaped += c == '\n' ? std::string_view("\\n") : std::string_view(&c, 1);
    }
    return escaped;
}

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
}

} // namespace

Metrics::Metrics(std::vector<std::string> routes)
    : routes_(std::move(routes)), requests_(std::make_unique<std::atomic<std::uint64_t>[]>(
                                      (routes_.size() + 1) * kStatuses.size())) {
    routes_.push_back("other");
}

std::size_t Metrics::RouteOf(std::string_view name) const {
    const auto found = std::find(routes_.begin(), routes_.end() - 1, name);
    return static_cast<std::size_t>(found - routes_.begin());
}

std::size_t Metrics::StatusIndex(unsigned status) {
    const auto found = std::find(kStatuses.begin(), kStatuses.end() - 1, status);
    return static_cast<std::size_t>(found - kStatuses.begin());
}

void Metrics::CountRequest(std::size_t route, unsigned status, std::chrono::nanoseconds latency) {
    requests_[std::min(route, OtherRoute()) * kStatuses.size() + StatusIndex(status)]++;
    const double seconds = std::chrono::duration<double>(latency).count();
    const auto bucket = std::lower_bound(kBuckets.begin(), kBuckets.end(), seconds);
    buckets_[static_cast<std::size_t>(bucket - kBuckets.begin())]++;
    latencyNanoseconds_ += static_cast<std::uint64_t>(latency.count());
}

std::string Metrics::Text(std::string_view dataVersion) const {
    std::string text;
    text += "# HELP quenlo_serve_requests_total Requests answered, by route and status.\n"
            "# TYPE quenlo_serve_requests_total counter\n";
    for (std::size_t route = 0; route < routes_.size(); ++route)
        for (std::size_t status = 0; status < kStatuses.size(); ++status)
            if (const std::uint64_t count = requests_[route * kStatuses.size() + status])
                text += "quenlo_serve_requests_total{path=\"" + LabelValue(routes_[route]) +
                        "\",status=\"" +
                        (kStatuses[status] ? std::to_string(kStatuses[status]) : "other") + "\"} " +
                        std::to_string(count) + '\n';
    text += "# HELP quenlo_serve_request_duration_seconds Time from a whole request to its "
            "answer written.\n"
            "# TYPE quenlo_serve_request_duration_seconds histogram\n";
    std::uint64_t cumulative = 0;
    for (std::size_t i = 0; i < buckets_.size(); ++i) {
        cumulative += buckets_[i];
        const std::string bound = i < kBuckets.size() ? Seconds(kBuckets[i]) : "+Inf";
        text += "quenlo_serve_request_duration_seconds_bucket{le=\"" + bound + "\"} " +
                std::to_string(cumulative) + '\n';
    }
    text += "quenlo_serve_request_duration_seconds_sum " +
            Seconds(static_cast<double>(latencyNanoseconds_) / 1e9) + '\n' +
            "quenlo_serve_request_duration_seconds_count " + std::to_string(cumulative) + '\n';
    text += "# HELP quenlo_serve_records_total Records served.\n"
            "# TYPE quenlo_serve_records_total counter\n"
            "quenlo_serve_records_total " +
            std::to_string(records_) + '\n';
    text += "# HELP quenlo_serve_reloads_total Reloads of the tables, by result.\n"
            "# TYPE quenlo_serve_reloads_total counter\n"
            "quenlo_serve_reloads_total{result=\"ok\"} " +
            std::to_string(reloads_) + "\nquenlo_serve_reloads_total{result=\"failed\"} " +
            std::to_string(failedReloads_) + '\n';
    text += "# HELP quenlo_serve_open_connections Connections open now.\n"
            "# TYPE quenlo_serve_open_connections gauge\n"
            "quenlo_serve_open_connections " +
            std::to_string(openConnections_) + '\n';
    text += "# HELP quenlo_serve_data_info The version of the tables in use.\n"
            "# TYPE quenlo_serve_data_info gauge\n"
            "quenlo_serve_data_info{version=\"" +
            LabelValue(dataVersion) + "\"} 1\n";
    return text;
}

} // namespace quenlo
