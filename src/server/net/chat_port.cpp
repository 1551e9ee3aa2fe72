#include "server/net/chat_port.hpp"

#include <array>
#include <memory>

#include "common/line_buffer.hpp"
#include "server/net/listener.hpp"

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
    ChatConnection(Socket socket, const Limits& limits, Relay& relay)
        : socket_(std::move(socket)), heartbeat_(socket_.get_executor()), limits_(limits), relay_(relay) {}

    void start() {
        socket_.non_blocking(true);
        socket_.set_option(Socket::send_buffer_size(kSocketBufferBytes));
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
        lines_.append(bytes);
        for (auto line = lines_.takeLine(); line && socket_.is_open(); line = lines_.takeLine()) {
            lastLine_ = SteadyClock::now();
            relay_.receive(*this, *line);
        }
        if (lines_.overflowed()) Relay::refuse(*this, "line too long");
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
        heartbeat_.expires_after(limits_.heartbeat);
        heartbeat_.async_wait([weak = weak_from_this()](error_code) {
            if (const auto self = weak.lock()) self->beat();
        });
    }

    void beat() {
        const auto patience = relay_.greeted(*this) ? limits_.silenceTime : limits_.greetingTime;
        if (SteadyClock::now() - lastLine_ >= patience) return Relay::refuse(*this, "silent for too long");
        relay_.heartbeat(*this);
        awaitHeartbeat();
    }

    Socket socket_;
    Timer heartbeat_;
    const Limits& limits_;
    Relay& relay_;
    SteadyClock::time_point lastLine_ = SteadyClock::now();
    std::array<char, common::kMaxChatLineBytes> chunk_{};
    common::LineBuffer lines_{common::kMaxChatLineBytes};
    std::string unsent_;
};

}  // namespace

std::uint16_t serveChat(EventLoop& loop, const Config& config, Relay& relay) {
    return listen(loop.context(), config.address, config.chatPort,
                  [limits = config.limits, &relay](Socket socket) {
                      std::make_shared<ChatConnection>(std::move(socket), limits, relay)->start();
                  });
}

}  // namespace server
