// The earliest online generation's matchmaking and the moves that its boards report, which reach the
// opponent as push notices.
#pragma once

#include "server/scripts/call.hpp"

namespace server {

// At random, with a friend, or a rematch; or, given a match's number, that match again.
Json earlySearch(const Call& call);
Json earlyMove(const Call& call);
// With a match's number, the player leaves that match; without, he leaves this generation's lobby.
Json earlyLeave(const Call& call);
// Turns down a friend's challenge.
Json earlyDecline(const Call& call);

}  // namespace server
