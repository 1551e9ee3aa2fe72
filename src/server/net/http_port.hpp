// HTTP/1.1 on a port.
#pragma once

#include <cstdint>

#include "server/config.hpp"
#include "server/net/connection_budget.hpp"
#include "server/net/event_loop.hpp"
#include "server/net/http.hpp"

namespace server {

// Calls the handler on the loop for each well-formed request on a connection that the budget has room for.
// Returns the port; throws if it is busy.
std::uint16_t serveHttp(EventLoop& loop, const Config& config, const Handler& handler,
                        ConnectionBudget& budget);

}  // namespace server
