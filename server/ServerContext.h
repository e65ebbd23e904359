#pragma once

#include "server/ApiHandler.h"
#include "server/Metrics.h"
#include "server/ServeLimits.h"
#include "server/TableSnapshot.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string_view>
#include <unordered_set>

namespace quenlo {

class HttpSession;

// What every connection shares: the limits, the tables, the answers, the counts, whether the
// service is stopping, and the open sessions (so that a stop can end the idle ones).
struct ServerContext {
    ServeLimits Limits;
    CurrentTables& Tables;
    const ApiHandler& Handler;
    Metrics& Counts;
    std::atomic<bool> Stopping{false};

    std::mutex SessionsLock;
    std::unordered_set<HttpSession*> Sessions;
};

// Writes one line to standard error in one piece: "quenlo-serve: " and `line`.
void LogLine(std::string_view line);

} // namespace quenlo
