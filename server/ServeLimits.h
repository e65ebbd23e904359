#pragma once

#include <chrono>
#include <cstddef>

namespace quenlo {

// The service's limits on what one client may take.
struct ServeLimits {
    std::size_t HeaderBytes = 8 * 1024;
    std::size_t BodyBytes = 8 * 1024 * 1024;
    std::size_t QueriesPerRequest = 100'000;
    // From the first byte of a request to the last; a slow or stalled client is cut off.
    std::chrono::milliseconds RequestTime{10'000};
    // How long a kept-alive connection may wait for its next request.
    std::chrono::milliseconds IdleTime{30'000};
    std::size_t Connections = 4096;
    // How long a stop waits for the answers in flight.
    std::chrono::milliseconds StopTime{5'000};
};

} // namespace quenlo
