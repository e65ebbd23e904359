#include "server/HttpSession.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <unistd.h>

namespace quenlo {

namespace beast = boost::beast;
namespace http = beast::http;

namespace {

constexpr std::size_t kFirstRead = 4096;
// How long a refused client is given to take its answer.
constexpr std::chrono::seconds kRefusalTime{1};
// How long a closing connection waits for the client to stop sending.
constexpr std::chrono::seconds kLingerTime{1};

// The answer to a request that could not be read, or nothing when the connection just ends.
std::optional<ApiAnswer> ReadFailureAnswer(beast::error_code error) {
    if (error == http::error::header_limit)
        return ErrorAnswer(431, "header_too_large", "the request header is too large");
    if (error == http::error::body_limit)
        return ErrorAnswer(413, "body_too_large", "the request body is too large");
    // A request that ran out of time is no answer: the stream closed the connection.
    if (error == beast::error::timeout || error == http::error::end_of_stream ||
        error == boost::asio::error::operation_aborted ||
        error == boost::asio::error::connection_reset || error == boost::asio::error::eof)
        return std::nullopt;
    return ErrorAnswer(400, "bad_request", "malformed HTTP request");
}

} // namespace

void LogLine(std::string_view line) {
    std::string text = "quenlo-serve: ";
    text += line;
    text += '\n';
    // One write call, so that lines from several threads do not interleave.
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, text.data(), text.size());
}

HttpSession::HttpSession(boost::asio::ip::tcp::socket&& socket, ServerContext& context)
    : context_(context), stream_(std::move(socket)) {
    beast::error_code error;
    const auto peer = stream_.socket().remote_endpoint(error);
    loopback_ = !error && peer.address().is_loopback();
    context_.Counts.ConnectionOpened();
    const std::lock_guard lock(context_.SessionsLock);
    context_.Sessions.insert(this);
}

HttpSession::~HttpSession() {
    context_.Counts.ConnectionClosed();
    const std::lock_guard lock(context_.SessionsLock);
    context_.Sessions.erase(this);
}

void HttpSession::Start() {
    boost::asio::dispatch(stream_.get_executor(),
                          [self = shared_from_this()] { self->AwaitRequest(); });
}

void HttpSession::Refuse() {
    boost::asio::dispatch(stream_.get_executor(), [self = shared_from_this()] {
        self->started_ = Clock::now();
        self->stream_.expires_after(kRefusalTime);
        self->Answer(ErrorAnswer(503, "too_many_connections", "the service is full; try again"),
                     *self->context_.Tables.Get(), false);
    });
}

void HttpSession::StopIfIdle() {
    boost::asio::post(stream_.get_executor(), [self = shared_from_this()] {
        if (self->idle_)
            self->stream_.cancel();
    });
}

// Waits for the first bytes of the next request under the idle time; the request then has the
// request time to arrive whole.
void HttpSession::AwaitRequest() {
    if (context_.Stopping)
        return Close();
    if (buffer_.size() > 0) // pipelined: the next request is here already
        return ReadRequest();
    idle_ = true;
    stream_.expires_after(context_.Limits.IdleTime);
    stream_.async_read_some(
        buffer_.prepare(kFirstRead),
        beast::bind_front_handler(&HttpSession::OnFirstBytes, shared_from_this()));
}

void HttpSession::OnFirstBytes(beast::error_code error, std::size_t bytes) {
    idle_ = false;
    if (error)
        return Close(); // an idle client left, or its time ran out
    buffer_.commit(bytes);
    ReadRequest();
}

void HttpSession::ReadRequest() {
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(context_.Limits.HeaderBytes));
    parser_->body_limit(context_.Limits.BodyBytes);
    stream_.expires_after(context_.Limits.RequestTime);
    http::async_read(stream_, buffer_, *parser_,
                     [self = shared_from_this()](beast::error_code error, std::size_t) {
                         self->OnRequest(error);
                     });
}

void HttpSession::OnRequest(beast::error_code error) {
    started_ = Clock::now();
    if (error) {
        std::optional<ApiAnswer> answer = ReadFailureAnswer(error);
        if (!answer)
            return Close();
        stream_.expires_after(context_.Limits.RequestTime);
        return Answer(std::move(*answer), *context_.Tables.Get(), false);
    }
    const auto& request = parser_->get();
    const std::shared_ptr<const TableSnapshot> tables = context_.Tables.Get();
    const ApiRequest apiRequest{request.method_string(), request.target(),
                                request[http::field::content_type], request.body(), loopback_};
    ApiAnswer answer = context_.Handler.Answer(apiRequest, *tables);
    stream_.expires_after(context_.Limits.RequestTime);
    Answer(std::move(answer), *tables, request.keep_alive());
}

void HttpSession::Answer(ApiAnswer answer, const TableSnapshot& tables, bool keepAlive) {
    if (!answer.LogNote.empty())
        LogLine(std::to_string(answer.Status) + ' ' + answer.LogNote);
    keepAlive = keepAlive && !context_.Stopping;
    route_ = context_.Counts.RouteOf(answer.Route);
    records_ = answer.Records;
    response_ = {};
    response_.version(11);
    response_.result(answer.Status);
    response_.set(http::field::server, "quenlo-serve");
    response_.set(http::field::content_type, answer.ContentType);
    response_.set("Quenlo-Data-Version", tables.DataVersion());
    if (!answer.Allow.empty())
        response_.set(http::field::allow, answer.Allow);
    response_.keep_alive(keepAlive);
    response_.body() = std::move(answer.Body);
    response_.prepare_payload();
    http::async_write(stream_, response_,
                      [self = shared_from_this(), keepAlive](beast::error_code error, std::size_t) {
                          self->OnWritten(error, keepAlive);
                      });
}

void HttpSession::OnWritten(beast::error_code error, bool keepAlive) {
    context_.Counts.CountRequest(route_, response_.result_int(), Clock::now() - started_);
    context_.Counts.CountRecords(records_);
    if (error)
        return stream_.close();
    if (!keepAlive)
        return Close();
    AwaitRequest();
}

// Ends the sending side, then reads and drops what the client still sends (a body past the
// limit, say) for a short while: closing with unread bytes would reset the connection, and the
// client could lose the answer before reading it.
void HttpSession::Close() {
    beast::error_code ignored;
    stream_.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
    stream_.expires_after(kLingerTime);
    Drain();
}

void HttpSession::Drain() {
    stream_.async_read_some(buffer_.prepare(kFirstRead),
                            [self = shared_from_this()](beast::error_code error, std::size_t) {
                                if (error)
                                    return self->stream_.close();
                                self->Drain();
                            });
}

} // namespace quenlo
