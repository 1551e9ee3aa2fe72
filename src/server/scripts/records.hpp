// The two uploads of a player's record. Neither touches coins, wins or losses, whatever it says of them.
#pragma once

#include "server/scripts/call.hpp"

namespace server {

// Keeps an existing cloud copy, and offers it to the player, unless he has chosen to overwrite it.
Json logInWithRecord(const Call& call);

// Replaces the cloud copy.
Json updateRecord(const Call& call);

}  // namespace server
