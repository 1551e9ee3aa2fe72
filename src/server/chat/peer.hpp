// One connection to the chat port, as the relay sees it.
#pragma once

#include <string_view>

namespace server {

// Neither function calls back into the relay: it hears of a closed connection later.
class Peer {
public:
    virtual void send(std::string_view line) = 0;
    virtual void close() = 0;

protected:
    ~Peer() = default;
};

}  // namespace server
