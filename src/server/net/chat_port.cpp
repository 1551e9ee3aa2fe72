#include "server/net/chat_port.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "common/line_buffer.hpp"
#include "server/net/listener.hpp"
#include "server/net/outbox.hpp"
#include "server/net/strangers.hpp"

namespace server {
namespace {

namespace asio = boost::asio;
using boost::system::error_code;
using SteadyClock = std::chrono::steady_clock;

// The kernel would otherwise let the buffer of a reader that has stopped grow to megabytes.
constexpr int kSocketBufferBytes = 64 * 1024;
// How often the relay's loop looks at the time, and how late it may be before the referee hears of it.
constexpr std::chrono::milliseconds kBeat{250};
constexpr std::chrono::milliseconds kLateBeat{1000};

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
          outbox_(limits.unreadBytes) {}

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

    void send(std::string_view line) override { queue(line, Outbox::kOwn); }
    void deliver(std::string_view line, PlayerId cause) override { queue(line, cause); }

    // Its file is free at once, for whoever comes next.
    void close() override {
        stopWaiting();
        error_code ignored;
        socket_.close(ignored);
        slot_.reset();
    }

private:
    // A reader who piles up his own answers, or takes nothing for long, is dropped; a sender who fills his
    // share of this reader's queue loses the line, and the relay hears of it.
    void queue(std::string_view line, PlayerId cause) {
        if (!socket_.is_open()) return;
        if (stalled()) return close();
        const bool idle = outbox_.empty();
        if (!outbox_.add(line, cause)) return cause == Outbox::kOwn ? close() : relay_.spilled(*this, cause);
        if (!idle) return;
        lastTaken_ = SteadyClock::now();
        flush();
    }

    // The socket is tried once more before the reader is judged, as the loop itself may have been late.
    bool stalled() {
        const auto waiting = [this] {
            return !outbox_.empty() && SteadyClock::now() - lastTaken_ >= limits_.stallTime;
        };
        return waiting() && (!write() || waiting());
    }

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

    // As much as the socket takes now. False if it has failed.
    bool write() {
        while (!outbox_.empty()) {
            error_code error;
            const std::size_t written = socket_.write_some(asio::buffer(outbox_.next()), error);
            if (written > 0) {
                outbox_.written(written);
                lastTaken_ = SteadyClock::now();
            }
            if (error == asio::error::would_block) return true;
            if (error) return false;
        }
        return true;
    }

    void flush() {
        if (!write()) return close();
        if (outbox_.empty()) return;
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
        if (stalled()) return close();
        if (SteadyClock::now() - lastLine_ >= patience) return Relay::refuse(*this, "silent for too long");
        relay_.heartbeat(*this);
        awaitHeartbeat();
    }

    Socket socket_;
    std::optional<ConnectionBudget::Slot> slot_;
    Timer heartbeat_;
    const Limits& limits_;
    Relay& relay_;
    std::shared_ptr<Strangers> strangers_;
    std::optional<Strangers::Place> place_;  // While it has not greeted.
    SteadyClock::time_point lastLine_ = SteadyClock::now();
    SteadyClock::time_point lastTaken_ = SteadyClock::now();  // Of the queue, while it holds anything.
    std::array<char, common::kMaxChatLineBytes> chunk_{};
    common::LineBuffer received_{common::kMaxChatLineBytes};
    Outbox outbox_;
};

// Tells the relay, a few times a second, whether its loop keeps time.
class Metronome : public std::enable_shared_from_this<Metronome> {
public:
    Metronome(asio::io_context& context, Relay& relay) : timer_(context.get_executor()), relay_(relay) {}

    void start() {
        due_ = SteadyClock::now() + kBeat;
        timer_.expires_at(due_);
        timer_.async_wait([self = shared_from_this()](error_code error) {
            if (error) return;
            self->relay_.beat(SteadyClock::now() - self->due_ > kLateBeat);
            self->start();
        });
    }

private:
    Timer timer_;
    Relay& relay_;
    SteadyClock::time_point due_;
};

// Those who have not greeted may hold at most half of the port, so that a crowd without accounts can keep
// nobody out, nor make the server turn anybody away.
std::size_t strangersIn(const Limits& limits, const ConnectionBudget& budget) {
    return std::min(limits.strangers,
                    std::max<std::size_t>(budget.share(ConnectionBudget::Port::Chat) / 2, 1));
}

}  // namespace

std::uint16_t serveChat(EventLoop& loop, const Config& config, Relay& relay, ConnectionBudget& budget) {
    std::make_shared<Metronome>(loop.context(), relay)->start();
    return listen(
        loop.context(), config.address, config.chatPort,
        [limits = config.limits, &relay, &budget,
         strangers = std::make_shared<Strangers>(strangersIn(config.limits, budget))](Socket socket) {
            auto slot = budget.take(ConnectionBudget::Port::Chat);
            if (!slot) return relay.turnedAway();  // The socket closes as it goes.
            std::make_shared<ChatConnection>(std::move(socket), std::move(*slot), limits, relay, strangers)
                ->start();
        });
}

}  // namespace server
