// The only place where coins, wins and losses change.
#pragma once

#include <cstdint>

#include "server/calendar.hpp"
#include "server/player_id.hpp"

namespace server {

class Database;

struct Settlement {
    bool loserToppedUp;
};

class Ledger {
public:
    // A loser left with less is topped up to this, once a day (UTC), as the waiting room promises.
    static constexpr std::int64_t kFewestCoins = 100;
    static constexpr std::int64_t kLargestReward = 15'000;
    static constexpr std::chrono::seconds kRewardPeriod = std::chrono::hours(24);
    static constexpr std::chrono::weekday kHappyDay = std::chrono::Friday;  // Halves the period.

    explicit Ledger(Database& database) : database_(database) {}

    // Moves the bet, or as much of it as the loser has, and tops the loser up if he may be.
    Settlement settle(PlayerId winner, PlayerId loser, std::int64_t bet, Time now);

    Time lastReward(PlayerId player);

    // False while the period since the last reward still runs.
    bool grantReward(PlayerId player, std::int64_t coins, Time now);

    // Sets the monthly wins back to zero if a new month has begun.
    void startSeason(Time now);

private:
    bool mayTopUp(PlayerId player, Time now);

    Database& database_;
};

}  // namespace server
