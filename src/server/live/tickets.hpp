// One-use tickets, fetched with the cookie, that prove a login name on the chat port.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "server/calendar.hpp"
#include "server/player_id.hpp"

namespace server {

class Tickets {
public:
    static constexpr std::chrono::seconds kLifetime{60};

    // A player holds only his newest few tickets.
    std::string issue(PlayerId player, Time now);

    bool redeem(PlayerId player, std::string_view ticket, Time now);

private:
    struct Ticket {
        std::string digest;
        Time expires;
    };

    std::mutex mutex_;
    std::unordered_map<PlayerId, std::vector<Ticket>> held_;
};

}  // namespace server
