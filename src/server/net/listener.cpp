/*
 * Accepts TCP connections on an io_context and passes each socket to a callback. listen() opens
 * the port, queues the first accept and returns; after that, each handler queues the next accept
 * or a pause before it. Those handlers hold the only lasting references to the Listener, so it
 * lives for as long as one of them is pending.
 */
#include "server/net/listener.hpp"

#include <memory>

#include <fmt/core.h>

namespace server {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

// Out of file descriptors, accepting fails at once; without a pause it would spin.
constexpr std::chrono::milliseconds kPauseAfterFailure{100};

class Listener : public std::enable_shared_from_this<Listener> {
public:
    Listener(asio::io_context& context, const tcp::endpoint& endpoint, std::function<void(Socket)> accepted)
        : acceptor_(context, endpoint), pause_(context), accepted_(std::move(accepted)) {}

    std::uint16_t port() const { return acceptor_.local_endpoint().port(); }

    void accept() {
        acceptor_.async_accept([self = shared_from_this()](error_code error, Socket socket) {
            if (error) return self->acceptLater();
            // The next accept is queued before the callback runs, so an exception from the
            // callback does not end the listening.
            self->accept();
            socket.set_option(tcp::no_delay(true), error);
            self->accepted_(std::move(socket));
        });
    }

private:
    void acceptLater() {
        pause_.expires_after(kPauseAfterFailure);
        pause_.async_wait([self = shared_from_this()](error_code) { self->accept(); });
    }

    tcp::acceptor::rebind_executor<Executor>::other acceptor_;
    Timer pause_;
    std::function<void(Socket)> accepted_;
};

}  // namespace

std::uint16_t listen(asio::io_context& context, const std::string& address, std::uint16_t port,
                     std::function<void(Socket)> accepted) try {
    const tcp::endpoint endpoint(asio::ip::make_address(address), port);
    const auto listener = std::make_shared<Listener>(context, endpoint, std::move(accepted));
    listener->accept();
    // Asked for port 0, the system picks a free one, so the number is read back from the socket.
    return listener->port();
} catch (const boost::system::system_error& error) {
    throw std::runtime_error(
        fmt::format("cannot listen on {}:{}: {}", address, port, error.code().message()));
}

}  // namespace server
