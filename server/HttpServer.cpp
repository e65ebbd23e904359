#include "server/HttpServer.h"

#include "server/HttpSession.h"

#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>
#include <csignal>
#include <thread>
#include <vector>

namespace quenlo {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

std::optional<std::string> ReloadTables(CurrentTables& tables, Metrics& counts) {
    std::optional<std::string> error = tables.Reload();
    counts.CountReload(!error);
    LogLine(error ? "reload failed, the tables in use are kept: " + *error
                  : "reloaded the tables: " + tables.Get()->DataVersion());
    return error;
}

HttpServer::HttpServer(const ServeOptions& options, ServerContext& context)
    : context_(context), acceptor_(asio::make_strand(io_)), signals_(io_, SIGTERM, SIGINT, SIGHUP) {
    const tcp::endpoint endpoint(asio::ip::make_address(options.Address), options.Port);
    acceptor_.open(endpoint.protocol());
    acceptor_.set_option(asio::socket_base::reuse_address(true));
    acceptor_.bind(endpoint);
    acceptor_.listen(asio::socket_base::max_listen_connections);
}

void HttpServer::Run(unsigned threads) {
    Accept();
    AwaitSignal();
    std::vector<std::jthread> workers;
    for (unsigned i = 1; i < threads; ++i)
        workers.emplace_back([this] { io_.run(); });
    io_.run();
    workers.clear();
    {
        const std::lock_guard lock(stopLock_);
        finished_ = true;
        stopped_.notify_all();
    }
    if (stopTimer_.joinable())
        stopTimer_.join();
}

void HttpServer::Accept() {
    acceptor_.async_accept(
        asio::make_strand(io_), [this](boost::system::error_code error, tcp::socket socket) {
            if (error == asio::error::operation_aborted || !acceptor_.is_open())
                return;
            if (!error) {
                const bool full = context_.Counts.OpenConnections() >=
                                  static_cast<std::int64_t>(context_.Limits.Connections);
                const auto session = std::make_shared<HttpSession>(std::move(socket), context_);
                full ? session->Refuse() : session->Start();
            } else if (error != asio::error::connection_aborted) {
                LogLine("accept failed: " + error.message());
            }
            Accept();
        });
}

void HttpServer::AwaitSignal() {
    signals_.async_wait([this](boost::system::error_code error, int signal) {
        if (error)
            return;
        if (signal != SIGHUP)
            return BeginStop();
        // Loading takes a while; the other threads go on answering meanwhile.
        ReloadTables(context_.Tables, context_.Counts);
        AwaitSignal();
    });
}

// Stops accepting and ends the idle connections; the io_context runs out of work when the
// answers in flight are written, or is stopped when the stop time is over.
void HttpServer::BeginStop() {
    LogLine("stopping");
    context_.Stopping = true;
    signals_.cancel();
    asio::post(acceptor_.get_executor(), [this] {
        boost::system::error_code ignored;
        acceptor_.close(ignored);
    });
    {
        const std::lock_guard lock(context_.SessionsLock);
        // A session whose last owner is gone waits on the lock to leave the set: skip it.
        for (HttpSession* session : context_.Sessions)
            if (const std::shared_ptr<HttpSession> open = session->weak_from_this().lock())
                open->StopIfIdle();
    }
    stopTimer_ = std::jthread([this, limit = context_.Limits.StopTime] {
        std::unique_lock lock(stopLock_);
        if (!stopped_.wait_for(lock, limit, [this] { return finished_; }))
            io_.stop();
    });
}

} // namespace quenlo
