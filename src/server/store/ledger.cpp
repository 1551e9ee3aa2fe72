/*
 * Settles games and grants periodic rewards by updating a player's row directly. Each rule is
 * worked out from the stored times and the now passed in, so the caller supplies the clock. A
 * settlement takes several statements, which need one surrounding transaction to take effect
 * together.
 */
#include "server/store/ledger.hpp"

#include <algorithm>

#include "server/store/database.hpp"

namespace server {
namespace {

// The popup's countdown offers the claim one tick early, and both clocks drop their fractions.
constexpr std::chrono::seconds kClaimGrace{2};

// The day of the claim decides, not that of the last reward: 12 hours on the happy day, otherwise
// 24.
std::chrono::seconds periodAt(Time now) {
    return weekdayOf(now) == Ledger::kHappyDay ? Ledger::kRewardPeriod / 2 : Ledger::kRewardPeriod;
}

}  // namespace

Settlement Ledger::settle(PlayerId winner, PlayerId loser, std::int64_t bet, Time now) {
    // Must come before the win is counted, or a later reset for the new month would wipe that win.
    startSeason(now);
    const auto purse = database_.value<std::int64_t>("SELECT coins FROM players WHERE id = ?", loser).value();
    // With a bet of 500 and a purse of 120, the winner gets 120 and the loser keeps 0, or 100 if
    // topped up. Coins never drop below the table's CHECK.
    const std::int64_t taken = std::min(bet, purse);
    const std::int64_t left = purse - taken;
    const bool toppedUp = left < kFewestCoins && mayTopUp(loser, now);
    database_.run(
        "UPDATE players SET coins = coins + ?, wins = wins + 1, season_wins = season_wins + 1 WHERE id = ?",
        taken, winner);
    database_.run("UPDATE players SET coins = ?, losses = losses + 1 WHERE id = ?",
                  toppedUp ? kFewestCoins : left, loser);
    if (toppedUp) database_.run("UPDATE players SET last_top_up = ? WHERE id = ?", now, loser);
    return {.loserToppedUp = toppedUp};
}

bool Ledger::mayTopUp(PlayerId player, Time now) {
    const Time last = database_.value<Time>("SELECT last_top_up FROM players WHERE id = ?", player).value();
    // Compares dates, not elapsed hours: a top-up at 23:59 UTC allows another at 00:00.
    return std::chrono::floor<std::chrono::days>(last) < std::chrono::floor<std::chrono::days>(now);
}

Time Ledger::lastReward(PlayerId player) {
    return database_.value<Time>("SELECT last_reward FROM players WHERE id = ?", player).value();
}

bool Ledger::grantReward(PlayerId player, std::int64_t coins, Time now) {
    // With the grace, a claim passes from 86,398 seconds after the last reward, or 43,198 on the
    // happy day.
    if (now + kClaimGrace < lastReward(player) + periodAt(now)) return false;
    database_.run("UPDATE players SET coins = coins + ?, last_reward = ? WHERE id = ?", coins, now, player);
    return true;
}

void Ledger::startSeason(Time now) {
    // Only a later month matches, so repeated calls within a month reset nothing.
    if (database_.run("UPDATE season SET month = ?1 WHERE month < ?1", monthText(now)) > 0) {
        database_.run("UPDATE players SET season_wins = 0 WHERE season_wins > 0");
    }
}

}  // namespace server
