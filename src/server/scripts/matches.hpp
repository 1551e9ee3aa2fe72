// An online match, from the ticket for the chat port to the result.
#pragma once

#include "server/scripts/call.hpp"

namespace server {

Json chatTicket(const Call& call);

// The server knows every chat id already, so this only marks the player as seen.
Json announceConnection(const Call& call);

Json searchMatch(const Call& call);
Json withdrawSearch(const Call& call);
Json matchWord(const Call& call);
Json winsAndLosses(const Call& call);

// Settles the match that the caller last agreed to, if nobody has claimed it yet.
Json reportWin(const Call& call);

}  // namespace server
