// HTTP/1.1 on a port.
#pragma once

#include <cstdint>

#include "server/config.hpp"
#include "server/net/connection_budget.hpp"
#include "server/net/event_loop.hpp"
#include "server/net/http.hpp"

namespace server {

// Calls the handler on the loop for each well-formed request whose body is within its path's limit. When
// the port's share of the budget is full, a new connection takes the place of the one that has waited
// longest for a request, idle ones first; when the bodies in hand would pass their bound, a new body takes
// the place of the oldest that is still arriving. Returns the port; throws if it is busy.
std::uint16_t serveHttp(EventLoop& loop, const Config& config, const Handler& handler,
                        const BodyLimit& bodyLimit, ConnectionBudget& budget);

}  // namespace server
