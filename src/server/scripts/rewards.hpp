// The daily reward.
#pragma once

#include "server/scripts/call.hpp"

namespace server {

// What the popup needs to count down to the next claim.
Json rewardState(const Call& call);

// Goes by the server's clock, whatever time the claim names.
Json claimReward(const Call& call);

}  // namespace server
