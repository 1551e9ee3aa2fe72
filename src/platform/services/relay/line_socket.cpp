/*
 * Progress is made inside poll alone: while connecting it runs the Asio handlers that are ready,
 * and once open it makes one non-blocking write and one non-blocking read per call. Lines sent
 * before the connection opens wait in unsent_. Closed is final, as no step leads out of it.
 */
#include "platform/services/relay/line_socket.hpp"

#include <array>
#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include "common/chat_line.hpp"
#include "common/line_buffer.hpp"

namespace platform {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

// The server puts the sender and the room in front of what a client sent.
constexpr std::size_t kLongestLine = 2 * common::kMaxChatLineBytes;
// Bounds the work of one frame; what is beyond it stays in the socket for the next poll.
constexpr std::size_t kBytesPerPoll = 32 * 1024;

// On a non-blocking socket would_block only means that nothing can move right now. The end of the
// stream does count as a failure.
bool failed(error_code error) {
    return error && error != asio::error::would_block;
}

}  // namespace

class LineSocket::Connection {
public:
    Connection(const std::string& host, int port) {
        resolver_.async_resolve(host, std::to_string(port),
                                [this](error_code error, const tcp::resolver::results_type& found) {
                                    if (error)
                                        state_ = State::Closed;
                                    else
                                        connect(found);
                                });
    }

    void send(std::string_view line) { unsent_ += line; }
    bool closed() const { return state_ == State::Closed; }

    std::vector<std::string> poll() {
        // The handlers run only in here, on the caller's thread. If one opens the connection, the
        // same call goes on to write and read.
        if (state_ == State::Connecting) context_.poll();
        if (state_ != State::Open) return {};
        write();
        // Reads even if the write has just failed, so that lines which came in before are still
        // returned.
        return read();
    }

private:
    enum class State { Connecting, Open, Closed };

    void connect(const tcp::resolver::results_type& endpoints) {
        asio::async_connect(socket_, endpoints, [this](error_code error, const tcp::endpoint&) {
            if (!error) socket_.set_option(tcp::no_delay(true), error);
            if (!error) socket_.non_blocking(true, error);
            state_ = error ? State::Closed : State::Open;
        });
    }

    void write() {
        if (unsent_.empty()) return;
        error_code error;
        // The socket may accept only a part: of 100 bytes with 60 taken, 40 stay at the front for
        // the next poll. With would_block nothing is taken.
        unsent_.erase(0, socket_.write_some(asio::buffer(unsent_), error));
        if (failed(error)) state_ = State::Closed;
    }

    std::vector<std::string> read() {
        error_code error;
        received_.append({chunk_.data(), socket_.read_some(asio::buffer(chunk_), error)});
        std::vector<std::string> lines;
        while (auto line = received_.takeLine()) lines.push_back(std::move(*line));
        // Checked after the complete lines are taken out, so those that came with the end of the
        // stream still reach the caller.
        if (failed(error) || received_.overflowed()) state_ = State::Closed;
        return lines;
    }

    // Declared before the resolver and the socket, which are built on it and must be destroyed
    // before it.
    asio::io_context context_{1};
    tcp::resolver resolver_{context_};
    tcp::socket socket_{context_};
    State state_ = State::Connecting;
    std::string unsent_;
    std::array<char, kBytesPerPoll> chunk_{};
    common::LineBuffer received_{kLongestLine};
};

LineSocket::LineSocket(const std::string& host, int port)
    : connection_(std::make_unique<Connection>(host, port)) {}

// Defined here because unique_ptr needs the complete Connection to delete it.
LineSocket::~LineSocket() = default;

void LineSocket::send(std::string_view line) {
    connection_->send(line);
}

std::vector<std::string> LineSocket::poll() {
    return connection_->poll();
}

bool LineSocket::closed() const {
    return connection_->closed();
}

}  // namespace platform
