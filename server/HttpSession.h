#pragma once

#include "server/ServerContext.h"

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <memory>
#include <optional>

namespace quenlo {

// One client connection: reads requests one after another (kept alive while the client asks),
// answers each through the ApiHandler on the tables of the moment, and closes on an error, a
// timeout or a stop. All of it runs on the connection's strand.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(boost::asio::ip::tcp::socket&& socket, ServerContext& context);
    ~HttpSession();
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;

    void Start();
    // Answers 503 and closes: the service holds as many connections as it may.
    void Refuse();
    // Closes the connection if it waits for a request; one being answered is finished first.
    void StopIfIdle();

private:
    using Clock = std::chrono::steady_clock;

    void AwaitRequest();
    void OnFirstBytes(boost::beast::error_code error, std::size_t bytes);
    void ReadRequest();
    void OnRequest(boost::beast::error_code error);
    // Writes the answer, with the version of the tables it came from.
    void Answer(ApiAnswer answer, const TableSnapshot& tables, bool keepAlive);
    void OnWritten(boost::beast::error_code error, bool keepAlive);
    void Close();
    void Drain();

    ServerContext& context_;
    boost::beast::tcp_stream stream_;
    boost::beast::flat_buffer buffer_;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser_;
    boost::beast::http::response<boost::beast::http::string_body> response_;
    bool loopback_ = false;
    bool idle_ = false;
    Clock::time_point started_;
    std::size_t route_ = 0;
    std::uint64_t records_ = 0;
};

} // namespace quenlo
