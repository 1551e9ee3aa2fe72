// A connection that exchanges lines and never blocks a frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class LineSocket {
public:
    // Starts to connect.
    LineSocket(const std::string& host, int port);
    ~LineSocket();

    // The line, with its line feed, leaves at a later poll.
    void send(std::string_view line);

    // Writes what it can, and returns the lines that have arrived.
    std::vector<std::string> poll();

    // Whether the connection could not be made or has ended.
    bool closed() const;

private:
    class Connection;
    std::unique_ptr<Connection> connection_;
};

}  // namespace platform
