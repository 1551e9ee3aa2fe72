#include "server/net/http_port.hpp"

#include <memory>
#include <optional>
#include <utility>

#include <boost/asio/dispatch.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <fmt/compile.h>

#include "server/net/listener.hpp"

namespace server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::system::error_code;
using SteadyClock = std::chrono::steady_clock;

constexpr std::size_t kReadBytes = 4096;

Method methodOf(http::verb verb) {
    switch (verb) {
        case http::verb::get: return Method::Get;
        case http::verb::post: return Method::Post;
        case http::verb::put: return Method::Put;
        default: return Method::Other;
    }
}

Request toRequest(http::request<http::string_body>& message, const std::string& peer) {
    const std::string_view target = message.target();
    const std::size_t mark = target.find('?');
    return {.method = methodOf(message.method()),
            .path = std::string(target.substr(0, mark)),
            .query = std::string(mark == target.npos ? "" : target.substr(mark + 1)),
            .cookies = message[http::field::cookie],
            .body = std::move(message.body()),
            .peer = peer,
            .realIp = message["X-Real-IP"]};
}

std::string peerOf(const Socket& socket) {
    error_code gone;
    const auto endpoint = socket.remote_endpoint(gone);
    return gone ? "" : endpoint.address().to_string();
}

Response refusalOf(error_code error) {
    if (error == http::error::body_limit) return errorResponse(Status::PayloadTooLarge, "body too large");
    if (error == http::error::header_limit)
        return errorResponse(Status::HeadersTooLarge, "headers too large");
    return errorResponse(Status::BadRequest, "malformed request");
}

std::string serialise(const Response& response, bool keepAlive) {
    const auto status = static_cast<unsigned>(response.status);
    const std::string_view reason = http::obsolete_reason(http::int_to_status(status));
    std::string cookies;
    for (const std::string& cookie : response.setCookies)
        cookies += fmt::format("Set-Cookie: {}\r\n", cookie);
    return fmt::format(FMT_COMPILE("HTTP/1.1 {} {}\r\n"
                                   "Content-Type: {}\r\n"
                                   "Content-Length: {}\r\n"
                                   "Cache-Control: no-store\r\n"
                                   "Connection: {}\r\n"
                                   "{}\r\n{}"),
                       status, reason, response.contentType, response.body.size(),
                       keepAlive ? "keep-alive" : "close", cookies, response.body);
}

// Serves one request after another, and lives for as long as something is pending on it.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    HttpConnection(Socket socket, ConnectionBudget::Slot slot, const Limits& limits, const Handler& handler)
        : socket_(std::move(socket)),
          peer_(peerOf(socket_)),
          slot_(std::move(slot)),
          watchdog_(socket_.get_executor()),
          limits_(limits),
          handler_(handler) {}

    void start() {
        beginRequest();
        watch();
    }

private:
    void beginRequest() {
        deadline_ = SteadyClock::now() + limits_.requestTime;
        parser_.emplace();
        parser_->header_limit(limits_.headerBytes);
        parser_->body_limit(limits_.bodyBytes);
        parse();
    }

    void parse() {
        error_code error;
        while (!error && !parser_->is_done() && input_.size() > 0)
            input_.consume(parser_->put(input_.data(), error));

        if (error && error != http::error::need_more) return send(refusalOf(error), false);
        if (parser_->is_done()) return handle();
        // The parser does not limit a chunk header or a trailer, which it leaves here until it is whole.
        if (input_.size() > limits_.headerBytes) return send(refusalOf(http::error::header_limit), false);
        read();
    }

    void read() {
        socket_.async_read_some(input_.prepare(kReadBytes),
                                [self = shared_from_this()](error_code error, std::size_t bytes) {
                                    if (error) return;
                                    self->input_.commit(bytes);
                                    self->parse();
                                });
    }

    void handle() {
        // The reply to HEAD is a refusal with a body, which would be mistaken for the next reply.
        const bool keepAlive = parser_->keep_alive() && parser_->get().method() != http::verb::head;
        handler_(toRequest(parser_->get(), peer_), [self = shared_from_this(), keepAlive](Response response) {
            asio::dispatch(self->socket_.get_executor(), [self, keepAlive, response = std::move(response)] {
                self->send(response, keepAlive);
            });
        });
    }

    void send(const Response& response, bool keepAlive) {
        deadline_ = SteadyClock::now() + limits_.requestTime;
        output_ = serialise(response, keepAlive);
        asio::async_write(socket_, asio::buffer(output_),
                          [self = shared_from_this(), keepAlive](error_code error, std::size_t) {
                              if (error) return;
                              if (keepAlive) return self->beginRequest();
                              self->socket_.shutdown(Socket::shutdown_send, error);
                              self->drain();
                          });
    }

    // Closing with input unread would reset the connection before the peer has read its refusal.
    void drain() {
        input_.clear();
        socket_.async_read_some(input_.prepare(kReadBytes),
                                [self = shared_from_this()](error_code error, std::size_t) {
                                    if (!error) self->drain();
                                });
    }

    // The timer follows the deadline lazily, so a busy connection does not set it for every request.
    void watch() {
        watchdog_.expires_at(deadline_);
        watchdog_.async_wait([weak = weak_from_this()](error_code error) {
            const auto self = weak.lock();
            if (!self) return;
            if (SteadyClock::now() < self->deadline_) return self->watch();
            self->socket_.close(error);
        });
    }

    Socket socket_;
    std::string peer_;
    ConnectionBudget::Slot slot_;
    Timer watchdog_;
    const Limits& limits_;
    const Handler& handler_;
    SteadyClock::time_point deadline_;
    boost::beast::flat_buffer input_;
    std::optional<http::request_parser<http::string_body>> parser_;
    std::string output_;
};

}  // namespace

std::uint16_t serveHttp(EventLoop& loop, const Config& config, const Handler& handler,
                        ConnectionBudget& budget) {
    return listen(
        loop.context(), config.address, config.httpPort,
        [limits = config.limits, handler, &budget](Socket socket) {
            auto slot = budget.take(ConnectionBudget::Port::Web);
            if (!slot) return;  // The socket closes as it goes.
            std::make_shared<HttpConnection>(std::move(socket), std::move(*slot), limits, handler)->start();
        });
}

}  // namespace server
