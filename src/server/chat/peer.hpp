// One connection to the chat port, as the relay sees it.
#pragma once

#include <string_view>

#include "server/player_id.hpp"

namespace server {

// None of these calls back into the relay: it hears of a closed connection later.
class Peer {
public:
    // A line of the reader's own doing: an answer to him, or news of his own.
    virtual void send(std::string_view line) = 0;
    // A line of another player's doing, which waits in that player's share of this reader's queue. A share
    // that is full drops it, and the relay hears of that once it is done with the line in hand.
    virtual void deliver(std::string_view line, PlayerId /*cause*/) { send(line); }
    virtual void close() = 0;

protected:
    ~Peer() = default;
};

}  // namespace server
