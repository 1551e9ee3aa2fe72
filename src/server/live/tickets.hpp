// One-use tickets, fetched with the cookie, that prove a login name on the chat port.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "server/calendar.hpp"
#include "server/net/token_bucket.hpp"
#include "server/player_id.hpp"

namespace server {

class Tickets {
public:
    static constexpr std::chrono::seconds kLifetime{60};
    // A game takes one for each of its three connections, and again for each that it opens anew. This runs on
    // real time, not on the server's clock.
    static constexpr Allowance kAllowance{.perSecond = 6.0 / 60, .burst = 20};

    // A player holds only his newest few tickets. Nothing once he has taken too many of late.
    std::optional<std::string> issue(PlayerId player, Time now);

    bool redeem(PlayerId player, std::string_view ticket, Time now);

private:
    struct Ticket {
        std::string digest;
        Time expires;
    };

    std::mutex mutex_;
    std::unordered_map<PlayerId, std::vector<Ticket>> held_;
    Allowances<1> issued_{{kAllowance}};
};

}  // namespace server
