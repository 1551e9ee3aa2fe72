/*
 * Pairs players who search for the same thing, and limits who may deal to a player who has been
 * found. search() either queues the player or takes an opponent out of the queue and notes in
 * finders_ who found him; mayDeal() reads that note and answered() clears it. firstOpponent() and
 * forget() rely on their callers' lock.
 */
#include "server/live/matchmaker.hpp"

namespace server {

std::optional<Pairing> Matchmaker::search(PlayerId player, const Search& search) {
    const std::scoped_lock lock(mutex_);
    // Done first, so the player cannot find himself or wait in two queues.
    forget(player);
    finders_.erase(player);
    // Asked under the lock: a connection that closes from here on withdraws the search after it is made.
    if (!roster_.online(player)) return std::nullopt;

    if (const auto opponent = firstOpponent(player, search)) {
        forget(*opponent);
        finders_.insert_or_assign(*opponent, player);
        return Pairing{.opponent = *opponent, .matchId = ++lastMatchId_};
    }
    queues_[search].push_back(player);
    searches_.emplace(player, search);
    return std::nullopt;
}

void Matchmaker::withdraw(PlayerId player) {
    const std::scoped_lock lock(mutex_);
    forget(player);
    finders_.erase(player);
}

// If 2 finds the waiting 1, finders_ maps 1 to 2: then 2 may deal to 1, but 3 may not.
bool Matchmaker::mayDeal(PlayerId dealer, PlayerId to) const {
    const std::scoped_lock lock(mutex_);
    if (searches_.contains(to)) return false;
    const auto finder = finders_.find(to);
    return finder == finders_.end() || finder->second == dealer;
}

void Matchmaker::answered(PlayerId dealer, PlayerId accepter) {
    const std::scoped_lock lock(mutex_);
    const auto finder = finders_.find(accepter);
    if (finder == finders_.end() || finder->second != dealer) return;
    finders_.erase(finder);
    for (const PlayerId player : {dealer, accepter}) forget(player);
}

std::optional<PlayerId> Matchmaker::firstOpponent(PlayerId player, const Search& search) const {
    const auto queue = queues_.find(search);
    if (queue == queues_.end()) return std::nullopt;
    for (const PlayerId waiting : queue->second) {
        if (!roster_.blocks(player, waiting) && !roster_.blocks(waiting, player)) return waiting;
    }
    return std::nullopt;
}

// searches_ and queues_ change together, so a search found here has its queue. Emptied queues are
// removed.
void Matchmaker::forget(PlayerId player) {
    const auto search = searches_.extract(player);
    if (!search) return;
    const auto queue = queues_.find(search.mapped());
    std::erase(queue->second, player);
    if (queue->second.empty()) queues_.erase(queue);
}

}  // namespace server
