// Profiles, the lobby's friend list, and blocking, silencing and reporting.
#pragma once

#include "server/scripts/call.hpp"

namespace server {

// A profile holds no e-mail address, and of the record only the three fields that the popup shows.
Json profileByLoginId(const Call& call);
Json profileByNumber(const Call& call);

// The caller's own balances, and his friends with the most recently seen first.
Json lobbyFriends(const Call& call);

Json block(const Call& call);
Json silence(const Call& call);
Json report(const Call& call);
Json blockedPlayers(const Call& call);
Json silencedPlayers(const Call& call);

}  // namespace server
