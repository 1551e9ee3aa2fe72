// The connection to the room service of the game's server, as lines of the chat port.
#pragma once

#include <string>
#include <vector>

#include "common/chat_line.hpp"

namespace platform {

class RoomLine {
public:
    virtual ~RoomLine() = default;

    // Opens the connection first if none stands; the line leaves once it is open.
    virtual void send(std::string line) = 0;
    // Whatever was still to arrive never does.
    virtual void close() = 0;

    // Reads what has arrived.
    virtual void poll() = 0;
    // The lines read since the last take, oldest first. A connection that could not be made, or that has
    // ended, ends them with a REFUSED line; the next send opens another.
    virtual std::vector<common::ChatLine> take() = 0;
    // Whether an answer is on its way over the open connection. The ticket that opens it is the web client's
    // business, as the chat's is.
    virtual bool busy() const = 0;
};

}  // namespace platform
