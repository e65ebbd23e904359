#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quenlo {

// What the service counts, shown by /metrics in Prometheus's text format. Routes are a fixed
// list (a client's path never becomes a label), statuses the few the service answers with.
class Metrics {
public:
    // The route names, "/v1/phone", "/health", "other" ...; every request is counted under one.
    explicit Metrics(std::vector<std::string> routes);

    // Where `Route` counts a request that matched no route.
    std::size_t OtherRoute() const { return routes_.size() - 1; }
    // The route index of `name`, or OtherRoute().
    std::size_t RouteOf(std::string_view name) const;

    void CountRequest(std::size_t route, unsigned status, std::chrono::nanoseconds latency);
    void CountRecords(std::uint64_t records) { records_ += records; }
    void CountReload(bool succeeded) { (succeeded ? reloads_ : failedReloads_)++; }
    void ConnectionOpened() { ++openConnections_; }
    void ConnectionClosed() { --openConnections_; }
    std::int64_t OpenConnections() const { return openConnections_; }

    // The text of /metrics; `dataVersion` is the version of the tables in use.
    std::string Text(std::string_view dataVersion) const;

private:
    static constexpr std::array<unsigned, 11> kStatuses{200, 400, 403, 404, 405, 408,
                                                        413, 431, 500, 503, 0};
    // Upper bounds of the latency buckets, in seconds; the last bucket is +Inf.
    static constexpr std::array<double, 14> kBuckets{
        0.0001, 0.00025, 0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025, 0.05, 0.1, 0.25, 0.5, 1, 2.5};

    static std::size_t StatusIndex(unsigned status);

    std::vector<std::string> routes_;
    // requests_[route * kStatuses.size() + status index]
    std::unique_ptr<std::atomic<std::uint64_t>[]> requests_;
    std::array<std::atomic<std::uint64_t>, kBuckets.size() + 1> buckets_{};
    std::atomic<std::uint64_t> latencyNanoseconds_{0}, records_{0}, reloads_{0}, failedReloads_{0};
    std::atomic<std::int64_t> openConnections_{0};
};

} // namespace quenlo
