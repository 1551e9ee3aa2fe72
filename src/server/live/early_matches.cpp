#include "server/live/early_matches.hpp"

#include <algorithm>

namespace server {
namespace {

constexpr std::chrono::minutes kPatience{5};

}  // namespace

std::optional<EarlyMatch> EarlyMatches::searchAnyone(PlayerId player, const std::string& word, Time now,
                                                     const Apart& apart) {
    const std::scoped_lock lock(mutex_);
    forget(player, now);
    const auto other = std::ranges::find_if(waiting_, [&](const Wait& wait) {
        return !wait.named && !apart(player, wait.player) && !apart(wait.player, player);
    });
    if (other == waiting_.end()) {
        waiting_.push_back({.player = player, .since = now});
        return std::nullopt;
    }
    const PlayerId waiting = other->player;
    waiting_.erase(other);
    return make(waiting, player, word);
}

std::optional<EarlyMatch> EarlyMatches::ask(PlayerId player, PlayerId named, const std::string& word,
                                            Time now) {
    const std::scoped_lock lock(mutex_);
    forget(player, now);
    const auto other = std::ranges::find_if(
        waiting_, [&](const Wait& wait) { return wait.player == named && wait.named == player; });
    if (other == waiting_.end()) {
        waiting_.push_back({.player = player, .named = named, .since = now});
        return std::nullopt;
    }
    waiting_.erase(other);
    return make(named, player, word);
}

std::optional<EarlyMatch> EarlyMatches::find(PlayerId player, std::int64_t matchId) const {
    const std::scoped_lock lock(mutex_);
    const auto match = matches_.find(matchId);
    if (match == matches_.end() || !match->second.has(player)) return std::nullopt;
    return match->second;
}

std::optional<EarlyMatch> EarlyMatches::lastOf(PlayerId player) const {
    const std::scoped_lock lock(mutex_);
    const auto last = lastMatch_.find(player);
    if (last == lastMatch_.end()) return std::nullopt;
    return matches_.at(last->second);
}

std::optional<EarlyMatch> EarlyMatches::move(PlayerId player, std::int64_t matchId, EarlyMove move) {
    const std::scoped_lock lock(mutex_);
    const auto last = lastMatch_.find(player);
    if (last == lastMatch_.end() || last->second != matchId) return std::nullopt;
    EarlyMatch& match = matches_.at(matchId);
    if (match.over || match.turn != player) return std::nullopt;
    if (move == EarlyMove::TurnOver) match.turn = match.opponentOf(player);
    if (move == EarlyMove::Won) match.over = true;
    return match;
}

void EarlyMatches::leave(PlayerId player, std::int64_t matchId) {
    const std::scoped_lock lock(mutex_);
    const auto match = matches_.find(matchId);
    if (match != matches_.end() && match->second.has(player)) match->second.over = true;
}

EarlyMatch EarlyMatches::make(PlayerId waiting, PlayerId finder, const std::string& word) {
    const EarlyMatch match{
        .id = ++lastId_, .first = waiting, .second = finder, .word = word, .turn = waiting};
    for (const PlayerId player : {waiting, finder}) {
        if (const auto earlier = lastMatch_.find(player); earlier != lastMatch_.end()) {
            EarlyMatch& before = matches_.at(earlier->second);
            before.over = true;  // whoever takes another match has left this one
            // Kept while the other player may still ask for it by its number.
            if (lastMatch_[before.opponentOf(player)] != earlier->second) matches_.erase(earlier->second);
        }
        lastMatch_[player] = match.id;
    }
    matches_.emplace(match.id, match);
    return match;
}

// A search replaces the player's earlier one, and old searches lapse.
void EarlyMatches::forget(PlayerId player, Time now) {
    std::erase_if(waiting_,
                  [&](const Wait& wait) { return wait.player == player || now - wait.since > kPatience; });
}

}  // namespace server
