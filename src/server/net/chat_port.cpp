#include "server/net/chat_port.hpp"

#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "common/line_buffer.hpp"
#include "server/net/listener.hpp"
#include "server/net/strangers.hpp"
#include "server/net/token_bucket.hpp"

namespace server {
namespace {

namespace asio = boost::asio;
using boost::system::error_code;
using SteadyClock = std::chrono::steady_clock;

// The kernel would otherwise let the buffer of a reader that has stopped grow to megabytes.
constexpr int kSocketBufferBytes = 64 * 1024;

// A read is always pending, and the one that fails tells the relay that the connection is gone.
class ChatConnection final : public Peer, public std::enable_shared_from_this<ChatConnection> {
public:
    ChatConnection(Socket socket, ConnectionBudget::Slot slot, const Limits& limits, Relay& relay,
                   const std::shared_ptr<Strangers>& strangers)
        : socket_(std::move(socket)),
          slot_(std::move(slot)),
          heartbeat_(socket_.get_executor()),
          limits_(limits),
          relay_(relay),
          strangers_(strangers),
          lines_(limits.lines, SteadyClock::now()),
          bytes_(limits.bytes, SteadyClock::now()) {}

    ChatConnection(const ChatConnection&) = delete;
    ChatConnection& operator=(const ChatConnection&) = delete;
    ~ChatConnection() { stopWaiting(); }

    void start() {
        socket_.non_blocking(true);
        socket_.set_option(Socket::send_buffer_size(kSocketBufferBytes));
        place_ = strangers_->arrive(*this);
        read();
        awaitHeartbeat();
    }

    void send(std::string_view line) override {
        if (!socket_.is_open()) return;
        if (unsent_.size() + line.size() > limits_.unreadBytes) return close();
        const bool idle = unsent_.empty();
        unsent_ += line;
        if (idle) flush();
    }

    void close() override {
        stopWaiting();
        error_code ignored;
        socket_.close(ignored);
    }

private:
    void read() {
        socket_.async_read_some(asio::buffer(chunk_),
                                [self = shared_from_this()](error_code error, std::size_t bytes) {
                                    if (error) return self->relay_.disconnected(*self);
                                    self->take({self->chunk_.data(), bytes});
                                    self->read();
                                });
    }

    void take(std::string_view bytes) {
        received_.append(bytes);
        const auto now = SteadyClock::now();
        for (auto line = received_.takeLine(); line && socket_.is_open(); line = received_.takeLine()) {
            // Whoever floods is cut off here, before his lines can bury a reader.
            if (!lines_.spend(1, now) || !bytes_.spend(static_cast<double>(line->size() + 1), now))
                return Relay::refuse(*this, "too many lines");
            lastLine_ = now;
            relay_.receive(*this, *line);
            if (place_ && relay_.greeted(*this)) welcomed();
        }
        if (received_.overflowed()) Relay::refuse(*this, "line too long");
    }

    void welcomed() {
        stopWaiting();
        awaitHeartbeat();
    }

    void stopWaiting() {
        if (place_) strangers_->leave(*std::exchange(place_, std::nullopt));
    }

    void flush() {
        error_code error;
        unsent_.erase(0, socket_.write_some(asio::buffer(unsent_), error));
        if (error && error != asio::error::would_block) return close();
        if (unsent_.empty()) return;
        socket_.async_wait(Socket::wait_write, [self = shared_from_this()](error_code waitError) {
            if (!waitError) self->flush();
        });
    }

    // Each connection keeps its own beat, which spreads the work evenly over time.
    void awaitHeartbeat() {
        heartbeat_.expires_after(relay_.greeted(*this) ? limits_.heartbeat : limits_.greetingTime);
        heartbeat_.async_wait([weak = weak_from_this()](error_code error) {
            const auto self = weak.lock();
            if (self && !error) self->beat();
        });
    }

    void beat() {
        const auto patience = relay_.greeted(*this) ? limits_.silenceTime : limits_.greetingTime;
        if (SteadyClock::now() - lastLine_ >= patience) return Relay::refuse(*this, "silent for too long");
        relay_.heartbeat(*this);
        awaitHeartbeat();
    }

    Socket socket_;
    ConnectionBudget::Slot slot_;
    Timer heartbeat_;
    const Limits& limits_;
    Relay& relay_;
    std::shared_ptr<Strangers> strangers_;
    std::optional<Strangers::Place> place_;  // While it has not greeted.
    SteadyClock::time_point lastLine_ = SteadyClock::now();
    TokenBucket lines_;
    TokenBucket bytes_;
    std::array<char, common::kMaxChatLineBytes> chunk_{};
    common::LineBuffer received_{common::kMaxChatLineBytes};
    std::string unsent_;
};

}  // namespace

std::uint16_t serveChat(EventLoop& loop, const Config& config, Relay& relay, ConnectionBudget& budget) {
    return listen(loop.context(), config.address, config.chatPort,
                  [limits = config.limits, &relay, &budget,
                   strangers = std::make_shared<Strangers>(config.limits.strangers)](Socket socket) {
                      auto slot = budget.take(ConnectionBudget::Port::Chat);
                      if (!slot) return;  // The socket closes as it goes.
                      std::make_shared<ChatConnection>(std::move(socket), std::move(*slot), limits, relay,
                                                       strangers)
                          ->start();
                  });
}

}  // namespace server
