// The whole companion server, running on threads of its own for as long as the object lives.
#pragma once

#include <cstdint>
#include <memory>

#include "server/config.hpp"

namespace server {

class Server {
public:
    // Both ports accept connections when this returns. Throws, with a reason of one line, if the data
    // folder or a port cannot be used.
    explicit Server(const Config& config);
    ~Server();

    std::uint16_t httpPort() const;
    std::uint16_t chatPort() const;

private:
    class Wiring;
    std::unique_ptr<Wiring> wiring_;
};

}  // namespace server
