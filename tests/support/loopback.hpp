// A socket on a free port of this machine that gives canned replies, one to each request, on one connection
// at a time. A reply that does not say "Connection: close" keeps the connection for the next request, and an
// empty one closes it without a word.
#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace support {

class Loopback {
public:
    // Connections beyond the replies are left waiting.
    explicit Loopback(std::vector<std::string> replies);
    ~Loopback();

    std::string url(const std::string& path = "/") const;
    // As they came over the wire.
    std::vector<std::string> requests() const;

    // `headers` are whole lines.
    static std::string reply(int status, const std::string& body, const std::string& headers = {});

private:
    void serve(const std::vector<std::string>& replies);
    void answer(int connection, const std::string& reply);
    void hangUp(int connection);

    int socket_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    int connection_ = -1;  // the one being served, so that the end can wake a read
    std::thread thread_;
};

}  // namespace support
