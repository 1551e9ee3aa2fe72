#include "server/wire.hpp"

#include <array>
#include <cerrno>
#include <stdexcept>
#include <utility>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace server::test {

Wire::Wire(std::uint16_t port) : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const timeval patience{.tv_sec = 30};
    const int on = 1;
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // A refused connection reads as a closed one.
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    std::ignore = connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

Wire::~Wire() {
    close(socket_);
}

void Wire::send(std::string_view bytes) {
    ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

bool Wire::receive() {
    std::array<char, 4096> chunk{};
    const ssize_t bytes = recv(socket_, chunk.data(), chunk.size(), 0);
    if (bytes < 0 && errno == EAGAIN) throw std::runtime_error("the server neither answers nor closes");
    if (bytes > 0) received_.append(chunk.data(), static_cast<std::size_t>(bytes));
    return bytes > 0;
}

std::optional<std::string> Wire::readLine() {
    while (received_.find('\n') == std::string::npos) {
        if (!receive()) return std::nullopt;
    }
    std::string line = received_.substr(0, received_.find('\n'));
    received_.erase(0, line.size() + 1);
    return line;
}

std::string Wire::readUntilClosed() {
    while (receive()) continue;
    return std::exchange(received_, {});
}

std::vector<std::string> Wire::sync() {
    send("PING\n");
    std::vector<std::string> lines;
    for (auto line = readLine(); line && *line != "PONG"; line = readLine()) lines.push_back(*line);
    return lines;
}

bool Wire::take(std::size_t most) {
    std::string chunk(most, '\0');
    const ssize_t bytes = recv(socket_, chunk.data(), chunk.size(), MSG_DONTWAIT);
    if (bytes > 0) received_.append(chunk.data(), static_cast<std::size_t>(bytes));
    return bytes > 0 || (bytes < 0 && errno == EAGAIN);
}

bool Wire::served() {
    send("PING\n");
    for (auto line = readLine(); line; line = readLine()) {
        if (line->starts_with("REFUSED")) return false;
        if (*line == "PONG") return true;
    }
    return false;
}

std::string Reply::cookie(std::string_view name) const {
    const std::string header = fmt::format("Set-Cookie: {}=", name);
    const auto found = headers.find(header);
    if (found == std::string::npos) return {};
    const auto start = found + header.size() - name.size() - 1;
    return headers.substr(start, headers.find(';', start) - start);
}

Reply askRaw(std::uint16_t port, std::string_view rawRequest) {
    Wire wire(port);
    wire.send(rawRequest);
    const std::string text = wire.readUntilClosed();
    const auto gap = text.find("\r\n\r\n");
    if (gap == std::string::npos) return {};
    return {.status = std::stoi(text.substr(text.find(' '))),
            .headers = text.substr(0, gap),
            .body = text.substr(gap + 4)};
}

Reply ask(std::uint16_t port, const Ask& request) {
    return askRaw(
        port, fmt::format("{} {} HTTP/1.1\r\nConnection: close\r\nCookie: other=1; {}\r\n"
                          "Content-Length: {}\r\n\r\n{}",
                          request.method, request.target, request.cookie, request.body.size(), request.body));
}

}  // namespace server::test
