#pragma once

#include "query/QueryRunner.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace quenlo {

// One whole set of tables the service answers from: a runner for every kind and the version of
// the data. Built aside and never changed; a request holds the snapshot it started with.
class TableSnapshot {
public:
    // Loads every kind's tables (and the overlay file, when a path is given). Raises the
    // platform's Exception or std::runtime_error, with a message, when anything cannot be loaded.
    explicit TableSnapshot(const std::string& overlayPath);

    const QueryRunner& Runner(QueryKind kind) const {
        return *runners_[static_cast<std::size_t>(kind)];
    }

    // "1.1.7.1404", and "+overlay-" and a hash of the overlay file's bytes with one. The overlay
    // applies to the phone kind.
    const std::string& DataVersion() const { return dataVersion_; }

private:
    std::vector<std::unique_ptr<const QueryRunner>> runners_;
    std::string dataVersion_;
};

// The snapshot in use. Requests take it with Get(); Reload builds a new one aside and swaps it in
// only when whole, so requests in flight finish on the one they hold.
class CurrentTables {
public:
    explicit CurrentTables(std::string overlayPath);

    std::shared_ptr<const TableSnapshot> Get() const { return current_.load(); }

    // Loads anew; on failure keeps the snapshot in use and returns the message.
    std::optional<std::string> Reload();

private:
    std::string overlayPath_;
    std::mutex reloading_;
    std::atomic<std::shared_ptr<const TableSnapshot>> current_;
};

} // namespace quenlo
