#pragma once

#include "server/ServeOptions.h"
#include "server/ServerContext.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace quenlo {

// The listening service: one io_context run by N threads, a connection per client on a strand
// of its own. SIGHUP reloads the tables; SIGTERM and SIGINT stop accepting, let the answers in
// flight finish (for the stop time at most) and return.
class HttpServer {
public:
    // Binds the address of `options`; raises boost::system::system_error where it cannot.
    HttpServer(const ServeOptions& options, ServerContext& context);

    unsigned short Port() const { return acceptor_.local_endpoint().port(); }

    // Serves until stopped.
    void Run(unsigned threads);

private:
    void Accept();
    void AwaitSignal();
    void BeginStop();

    ServerContext& context_;
    boost::asio::io_context io_;
    boost::asio::ip::tcp::acceptor acceptor_;
    boost::asio::signal_set signals_;
    std::mutex stopLock_;
    std::condition_variable stopped_;
    bool finished_ = false;
    std::jthread stopTimer_;
};

// Reloads the tables, counts the result and logs a failure; the reload answer of /admin/reload
// and SIGHUP.
std::optional<std::string> ReloadTables(CurrentTables& tables, Metrics& counts);

} // namespace quenlo
