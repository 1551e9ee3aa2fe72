#include "server/scripts/rewards.hpp"

#include <nlohmann/json.hpp>

namespace server {
namespace {

constexpr Range kHintsOffered{0, 2};

}  // namespace

Json rewardState(const Call& call) {
    const Json row{{"reward", unixSeconds(call.store.ledger().lastReward(call.caller))}};
    return {{"fecha", {{"0", unixSeconds(call.now)}, {"wday", weekdayOf(call.now).c_encoding()}}},
            {"horas", Ledger::kRewardPeriod.count()},
            {"happyhour", Ledger::kHappyDay.c_encoding()},
            {"data", Json::array({row})}};
}

Json claimReward(const Call& call) {
    const std::int64_t coins = call.params.integer("coronas", {0, Ledger::kLargestReward});
    // Hints live in the player's record; a claim of more than the popup draws is still no honest claim.
    for (const std::string_view hints : {"pistas", "pistasletra"})
        call.params.optionalInteger(hints, kHintsOffered);

    if (!call.store.ledger().grantReward(call.caller, coins, call.now)) {
        throw Refusal(Status::Conflict, "the reward of this period has been claimed");
    }
    return success();
}

}  // namespace server
