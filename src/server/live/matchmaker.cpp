#include "server/live/matchmaker.hpp"

namespace server {

std::optional<Pairing> Matchmaker::search(PlayerId player, const Search& search) {
    const std::scoped_lock lock(mutex_);
    forget(player);
    // Asked under the lock: a connection that closes from here on withdraws the search after it is made.
    if (!roster_.online(player)) return std::nullopt;

    if (const auto opponent = firstOpponent(player, search)) {
        forget(*opponent);
        return Pairing{.opponent = *opponent, .matchId = ++lastMatchId_};
    }
    queues_[search].push_back(player);
    searches_.emplace(player, search);
    return std::nullopt;
}

void Matchmaker::withdraw(PlayerId player) {
    const std::scoped_lock lock(mutex_);
    forget(player);
}

std::optional<PlayerId> Matchmaker::firstOpponent(PlayerId player, const Search& search) const {
    const auto queue = queues_.find(search);
    if (queue == queues_.end()) return std::nullopt;
    for (const PlayerId waiting : queue->second) {
        if (!roster_.blocks(player, waiting) && !roster_.blocks(waiting, player)) return waiting;
    }
    return std::nullopt;
}

void Matchmaker::forget(PlayerId player) {
    const auto search = searches_.extract(player);
    if (!search) return;
    const auto queue = queues_.find(search.mapped());
    std::erase(queue->second, player);
    if (queue->second.empty()) queues_.erase(queue);
}

}  // namespace server
