// The rankings by XP, by this month's wins and by coins.
#pragma once

#include "server/scripts/call.hpp"

namespace server {

Json leaderboard(const Call& call);

// Only the XP ranking takes a posted score, and only a better one; the others come from the ledger.
Json postScore(const Call& call);

}  // namespace server
