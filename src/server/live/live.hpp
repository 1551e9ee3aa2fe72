// What the web scripts and the chat relay share. It is safe on any thread and lasts until the server stops.
#pragma once

#include "server/live/early_matches.hpp"
#include "server/live/matchmaker.hpp"
#include "server/live/referee.hpp"
#include "server/live/roster.hpp"
#include "server/live/tickets.hpp"

namespace server {

struct Live {
    Roster roster;
    Tickets tickets;
    Matchmaker matchmaker{roster};
    Referee referee;
    EarlyMatches early;
};

}  // namespace server
