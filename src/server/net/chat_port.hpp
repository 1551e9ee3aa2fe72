// The chat relay on a port.
#pragma once

#include <cstdint>

#include "server/chat/relay.hpp"
#include "server/config.hpp"
#include "server/net/connection_budget.hpp"
#include "server/net/event_loop.hpp"

namespace server {

// Feeds the relay, on the loop, with the lines of each connection that the budget has room for. Returns the
// port; throws if it is busy.
std::uint16_t serveChat(EventLoop& loop, const Config& config, Relay& relay, ConnectionBudget& budget);

}  // namespace server
