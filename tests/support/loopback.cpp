/*
 * Serves canned HTTP replies from a thread of its own. The constructor listens and starts the
 * thread, which takes the replies in order, reads one request for each and records it. The mutex
 * guards what the test's thread shares with it: the recorded requests and the connection being
 * served. The destructor wakes the thread by shutting the sockets down, and closes the listening
 * one only after the join.
 */
#include "support/loopback.hpp"

#include <array>
#include <stdexcept>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace support {
namespace {

int listenOnFreePort(int socket) {
    // The port stays zero, which lets the system choose a free one. getsockname then writes the
    // chosen port into the same address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (::bind(socket, generic, size) != 0 || ::listen(socket, SOMAXCONN) != 0 ||
        ::getsockname(socket, generic, &size) != 0) {
        throw std::runtime_error("Cannot listen on this machine");
    }
    return ntohs(address.sin_port);
}

bool isWhole(const std::string& request) {
    constexpr std::string_view kLength = "Content-Length: ";
    constexpr std::string_view kBlankLine = "\r\n\r\n";
    const std::size_t head = request.find(kBlankLine);
    if (head == std::string::npos) return false;
    const std::size_t field = request.find(kLength);
    // A missing field gives npos, which is never below head, so the body counts as empty. With the
    // blank line at 40 and a length of 5, the request is whole at 40 + 4 + 5 = 49 bytes.
    const std::size_t body = field < head ? std::stoul(request.substr(field + kLength.size())) : 0;
    return request.size() >= head + kBlankLine.size() + body;
}

std::string readRequest(int connection) {
    std::string request;
    std::array<char, 4096> buffer{};
    while (!isWhole(request)) {
        const ssize_t bytes = ::read(connection, buffer.data(), buffer.size());
        // The other side has closed or the read has failed, so what came so far is returned,
        // perhaps nothing.
        if (bytes <= 0) break;
        request.append(buffer.data(), static_cast<std::size_t>(bytes));
    }
    return request;
}

}  // namespace

Loopback::Loopback(std::vector<std::string> replies)
    : socket_(::socket(AF_INET, SOCK_STREAM, 0)),
      port_(listenOnFreePort(socket_)),
      thread_([this, replies = std::move(replies)] { serve(replies); }) {}

Loopback::~Loopback() {
    ::shutdown(socket_, SHUT_RDWR);  // wakes an accept
    {
        // Keeps hangUp from closing the descriptor between the check and the shutdown.
        const std::scoped_lock lock(mutex_);
        if (connection_ >= 0) ::shutdown(connection_, SHUT_RDWR);
    }
    thread_.join();
    ::close(socket_);
}

std::string Loopback::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> Loopback::requests() const {
    const std::scoped_lock lock(mutex_);
    return requests_;
}

std::string Loopback::reply(int status, const std::string& body, const std::string& headers) {
    return "HTTP/1.1 " + std::to_string(status) +
           " X\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + headers +
           "\r\n" + body;
}

void Loopback::serve(const std::vector<std::string>& replies) {
    for (const std::string& reply : replies) {
        if (connection_ < 0) {
            const int connection = ::accept(socket_, nullptr, nullptr);
            if (connection < 0) return;
            const std::scoped_lock lock(mutex_);
            connection_ = connection;
        }
        answer(connection_, reply);
    }
    // The last reply may have kept its connection open.
    hangUp(connection_);
}

void Loopback::answer(int connection, const std::string& reply) {
    std::string request = readRequest(connection);
    // A connection that closes without asking anything has no reply.
    if (request.empty()) return hangUp(connection);
    {
        const std::scoped_lock lock(mutex_);
        // Recorded before the reply goes out, so a client that has its reply will find its request
        // in requests().
        requests_.push_back(std::move(request));
    }
    ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    if (reply.empty() || reply.find("\r\nConnection: close\r\n") != std::string::npos) hangUp(connection);
}

void Loopback::hangUp(int connection) {
    if (connection < 0) return;
    // Closing and forgetting under one lock means the destructor cannot shut down a number that
    // has already been closed.
    const std::scoped_lock lock(mutex_);
    ::close(connection);
    connection_ = -1;
}

}  // namespace support
