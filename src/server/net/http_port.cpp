#include "server/net/http_port.hpp"

#include <algorithm>
#include <initializer_list>
#include <list>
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

class HttpConnection;

// What the connections of the port share, on the port's one thread. Each connection that waits for its peer
// is in one of the lines, oldest first; one whose request is being answered is in none.
class WebPort {
public:
    using Line = std::list<HttpConnection*>;

    WebPort(const Limits& limits, Handler handler, BodyLimit bodyLimit, ConnectionBudget& budget)
        : limits(limits), handler(std::move(handler)), bodyLimit(std::move(bodyLimit)), budget_(budget) {}

    // A new connection takes the place of the one that has waited longest, idle ones first.
    std::optional<ConnectionBudget::Slot> admit() {
        auto slot = budget_.take(ConnectionBudget::Port::Web);
        if (slot || !dropOldest({&idle, &reading, &bodies}, nullptr)) return slot;
        return budget_.take(ConnectionBudget::Port::Web);
    }

    // Bytes of requests in hand: the heads that are arriving, and the bodies from their head to their reply.
    // New ones take the place of the oldest that are still arriving, heads first. False when what is in hand
    // belongs to requests being answered.
    bool hold(std::size_t bytes, const HttpConnection* holder) {
        while (heldBytes_ + bytes > limits.bodiesBytes) {
            if (!dropOldest({&reading, &bodies}, holder)) return false;
        }
        heldBytes_ += bytes;
        return true;
    }

    void release(std::size_t bytes) { heldBytes_ -= bytes; }

    const Limits limits;
    const Handler handler;
    const BodyLimit bodyLimit;
    Line idle;     // between requests, or closing
    Line reading;  // the head of a request is arriving
    Line bodies;   // the body of a request is arriving

private:
    bool dropOldest(std::initializer_list<Line*> lines, const HttpConnection* spared);

    ConnectionBudget& budget_;
    std::size_t heldBytes_ = 0;
};

// Serves one request after another, and lives for as long as something is pending on it.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    HttpConnection(Socket socket, ConnectionBudget::Slot slot, const std::shared_ptr<WebPort>& port)
        : socket_(std::move(socket)),
          peer_(peerOf(socket_)),
          slot_(std::move(slot)),
          watchdog_(socket_.get_executor()),
          port_(port),
          limits_(port->limits) {}

    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;
    ~HttpConnection() {
        wait(nullptr);
        releaseBody();
    }

    void start() {
        beginRequest();
        watch();
    }

    // Gives back its file and its body at once; what is pending on it ends as it may.
    void drop() {
        wait(nullptr);
        releaseBody();
        error_code ignored;
        socket_.close(ignored);
        slot_.reset();
    }

private:
    void beginRequest() {
        releaseBody();
        deadline_ = SteadyClock::now() + limits_.requestTime;
        parser_.emplace();
        parser_->header_limit(limits_.headerBytes);
        parser_->body_limit(boost::none);  // Until the path is known.
        bodyAdmitted_ = false;
        parse();
    }

    void parse() {
        error_code error;
        while (!error && !parser_->is_done() && input_.size() > 0) {
            input_.consume(parser_->put(input_.data(), error));
            if (error || !parser_->is_header_done() || bodyAdmitted_) continue;
            if (auto refusal = admitBody()) return send(*refusal, false);
        }

        if (error && error != http::error::need_more) return send(refusalOf(error), false);
        if (parser_->is_done()) return handle();
        // The parser does not limit a chunk header or a trailer, which it leaves here until it is whole.
        if (input_.size() > limits_.headerBytes) return send(refusalOf(http::error::header_limit), false);
        if (!holdHead(input_.size())) return send(errorResponse(Status::Unavailable, "server busy"), false);
        wait(parser_->is_header_done() ? &port_->bodies
             : parser_->got_some()     ? &port_->reading
                                       : &port_->idle);
        read();
    }

    // Nothing when the body may come.
    std::optional<Response> admitBody() {
        bodyAdmitted_ = true;
        const std::string_view target = parser_->get().target();
        const std::size_t limit = port_->bodyLimit(std::string(target.substr(0, target.find('?'))));
        const auto length = parser_->content_length();
        if (length && *length > limit) return refusalOf(http::error::body_limit);
        parser_->body_limit(limit);
        const std::size_t bytes = length ? static_cast<std::size_t>(*length) : parser_->chunked() ? limit : 0;
        if (bytes == 0) return std::nullopt;
        if (!port_->hold(bytes, this)) return errorResponse(Status::Unavailable, "server busy");
        bodyBytes_ = bytes;
        return std::nullopt;
    }

    void releaseBody() { port_->release(std::exchange(bodyBytes_, 0) + std::exchange(headBytes_, 0)); }

    // What has come of the request and waits for the rest.
    bool holdHead(std::size_t bytes) {
        if (bytes > headBytes_ && !port_->hold(bytes - headBytes_, this)) return false;
        if (bytes < headBytes_) port_->release(headBytes_ - bytes);
        headBytes_ = bytes;
        return true;
    }

    // Moves it to the back of a line, unless it is there already.
    void wait(WebPort::Line* line) {
        if (place_ && place_->first == line) return;
        if (place_) place_->first->erase(place_->second);
        place_.reset();
        if (!line) return;
        line->push_back(this);
        place_.emplace(line, std::prev(line->end()));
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
        wait(nullptr);
        holdHead(0);
        // The reply to HEAD is a refusal with a body, which would be mistaken for the next reply.
        const bool keepAlive = parser_->keep_alive() && parser_->get().method() != http::verb::head;
        port_->handler(toRequest(parser_->get(), peer_), [self = shared_from_this(),
                                                          keepAlive](Response response) {
            asio::dispatch(self->socket_.get_executor(), [self, keepAlive, response = std::move(response)] {
                self->send(response, keepAlive);
            });
        });
    }

    void send(const Response& response, bool keepAlive) {
        if (!socket_.is_open()) return;
        wait(&port_->idle);
        deadline_ = SteadyClock::now() + limits_.requestTime;
        output_ = serialise(response, keepAlive);
        asio::async_write(socket_, asio::buffer(output_),
                          [self = shared_from_this(), keepAlive](error_code error, std::size_t) {
                              if (error) return;
                              if (keepAlive) return self->beginRequest();
                              self->releaseBody();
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
    std::optional<ConnectionBudget::Slot> slot_;
    Timer watchdog_;
    std::shared_ptr<WebPort> port_;
    const Limits& limits_;
    std::optional<std::pair<WebPort::Line*, WebPort::Line::iterator>> place_;
    SteadyClock::time_point deadline_;
    boost::beast::flat_buffer input_;
    std::optional<http::request_parser<http::string_body>> parser_;
    bool bodyAdmitted_ = false;
    std::size_t bodyBytes_ = 0;
    std::size_t headBytes_ = 0;
    std::string output_;
};

bool WebPort::dropOldest(std::initializer_list<Line*> lines, const HttpConnection* spared) {
    for (Line* const line : lines) {
        const auto oldest =
            std::ranges::find_if(*line, [&](const HttpConnection* each) { return each != spared; });
        if (oldest == line->end()) continue;
        (*oldest)->drop();
        return true;
    }
    return false;
}

}  // namespace

std::uint16_t serveHttp(EventLoop& loop, const Config& config, const Handler& handler,
                        const BodyLimit& bodyLimit, ConnectionBudget& budget) {
    return listen(
        loop.context(), config.address, config.httpPort,
        [port = std::make_shared<WebPort>(config.limits, handler, bodyLimit, budget)](Socket socket) {
            auto slot = port->admit();
            if (!slot) return;  // The socket closes as it goes.
            std::make_shared<HttpConnection>(std::move(socket), std::move(*slot), port)->start();
        });
}

}  // namespace server
