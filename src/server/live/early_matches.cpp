/*
 * Pairs players through a list of waits and keeps the matches that come of it. searchAnyone() and
 * ask() first clear the player's old wait, then either take a fitting wait out of the list and
 * hand it to make(), or add a new one. move(), leave() and depart() act on the match that
 * lastMatch_ names for the player. The public methods take mutex_ and hand out copies of matches;
 * the private ones expect it to be held already.
 */
#include "server/live/early_matches.hpp"

#include <algorithm>

#include "common/query.hpp"

namespace server {
namespace {

// Applies to waiting_ and searched_ alike: an entry exactly five minutes old still counts, an
// older one does not.
constexpr std::chrono::minutes kPatience{5};
constexpr std::chrono::minutes kChallengeWindow{1};
constexpr std::size_t kChallengesPerWindow = 5;
constexpr std::chrono::seconds kSameFriendAgain{10};

std::string notice(EarlyNotice kind) {
    return std::to_string(static_cast<int>(kind));
}

std::string aboutMatch(EarlyNotice kind, const EarlyMatch& match) {
    return common::formatQuery({{"tipo", notice(kind)}, {"idpartida", std::to_string(match.id)}});
}

}  // namespace

std::string foundNotice(const EarlyMatch& match) {
    return aboutMatch(EarlyNotice::Found, match);
}

std::string leftNotice(const EarlyMatch& match) {
    return aboutMatch(EarlyNotice::OpponentLeft, match);
}

std::string turnedDownNotice(PlayerId decliner) {
    return common::formatQuery(
        {{"tipo", notice(EarlyNotice::TurnedDown)}, {"idjugador", std::to_string(playerNumber(decliner))}});
}

std::string challengedNotice(PlayerId challenger, const std::string& name, const std::string& pushToken) {
    return common::formatQuery({{"tipo", notice(EarlyNotice::Challenged)},
                                {"idjugador", std::to_string(playerNumber(challenger))},
                                {"pushtoken", pushToken},
                                {"nombre", name},
                                {"idlogueo", loginId(challenger)}});
}

// Reads only the copies in the departure and takes no lock, so push may itself call into
// EarlyMatches.
void tellDeparture(PlayerId player, const EarlyDeparture& departure, const EarlyPush& push) {
    if (departure.ended) push(departure.ended->opponentOf(player), leftNotice(*departure.ended));
    for (const PlayerId challenger : departure.turnedDown) push(challenger, turnedDownNotice(player));
}

std::optional<EarlyMatch> EarlyMatches::searchAnyone(PlayerId player, const std::string& word, Time now,
                                                     const Apart& apart) {
    const std::scoped_lock lock(mutex_);
    // This also removes the player's own wait, so he cannot be paired with himself below.
    forget(player, now);
    // A wait that names somebody is held for that player and passed over. Apart is asked both ways
    // round, since either answer is enough to part them.
    const auto other = std::ranges::find_if(waiting_, [&](const Wait& wait) {
        return !wait.named && !apart(player, wait.player) && !apart(wait.player, player);
    });
    if (other == waiting_.end()) {
        waiting_.push_back({.player = player, .since = now});
        return std::nullopt;
    }
    // Copied first, because erase() invalidates the iterator.
    const PlayerId waiting = other->player;
    waiting_.erase(other);
    // The match gets the finder's word; a Wait does not store the one given by the player who
    // waited.
    return make(waiting, player, word);
}

std::optional<EarlyMatch> EarlyMatches::ask(PlayerId player, PlayerId named, const std::string& word,
                                            Time now) {
    const std::scoped_lock lock(mutex_);
    forget(player, now);
    // Both must name each other. If 1 asks for 2, a wait is stored; when 2 then asks for 1, it
    // fits, and 1 begins the match.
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
    // An unknown number and a match between others get the same empty answer.
    if (match == matches_.end() || !match->second.has(player)) return std::nullopt;
    return match->second;
}

std::optional<EarlyMatch> EarlyMatches::lastOf(PlayerId player) const {
    const std::scoped_lock lock(mutex_);
    const auto last = lastMatch_.find(player);
    if (last == lastMatch_.end()) return std::nullopt;
    // The entry is there, because make() drops a match only when neither player's lastMatch_ names
    // it any more.
    return matches_.at(last->second);
}

std::optional<EarlyMatch> EarlyMatches::move(PlayerId player, std::int64_t matchId, EarlyMove move) {
    const std::scoped_lock lock(mutex_);
    const auto last = lastMatch_.find(player);
    if (last == lastMatch_.end() || last->second != matchId) return std::nullopt;
    EarlyMatch& match = matches_.at(matchId);
    if (match.over || match.turn != player) return std::nullopt;
    // LetterFound changes nothing here; the copy returned tells the caller that the move was
    // accepted.
    if (move == EarlyMove::TurnOver) match.turn = match.opponentOf(player);
    if (move == EarlyMove::Won) match.over = true;
    return match;
}

std::optional<EarlyMatch> EarlyMatches::leave(PlayerId player, std::optional<std::int64_t> matchId) {
    const std::scoped_lock lock(mutex_);
    return endPresent(player, matchId);
}

EarlyDeparture EarlyMatches::depart(PlayerId player) {
    const std::scoped_lock lock(mutex_);
    EarlyDeparture departure{.ended = endPresent(player, std::nullopt)};
    // The predicate also collects the challengers, since their waits are gone once it has run.
    std::erase_if(waiting_, [&](const Wait& wait) {
        if (wait.named == player) departure.turnedDown.push_back(wait.player);
        return wait.player == player || wait.named == player;
    });
    // Otherwise present() could go on reporting him until his last search is over five minutes
    // old.
    searched_.erase(player);
    return departure;
}

bool EarlyMatches::decline(PlayerId player, PlayerId challenger) {
    const std::scoped_lock lock(mutex_);
    return std::erase_if(waiting_, [&](const Wait& wait) {
               return wait.player == challenger && wait.named == player;
           }) > 0;
}

// Each challenge told leaves a record in told_, and records a minute old are dropped from the
// front. A challenger with five records left is refused a sixth until the oldest lapses. Refusals
// are not recorded, so trying again does not lengthen the wait.
bool EarlyMatches::mayTell(PlayerId challenger, PlayerId named, Time now) {
    const std::scoped_lock lock(mutex_);
    while (!told_.empty() && now - told_.front().at >= kChallengeWindow) told_.pop_front();
    const auto byHim = [&](const Told& told) { return told.challenger == challenger; };
    if (static_cast<std::size_t>(std::ranges::count_if(told_, byHim)) >= kChallengesPerWindow) return false;
    // After a challenge at 0 s, the same friend is refused at 9 s and allowed at 10 s, while
    // another friend may be told at once.
    const bool justTold = std::ranges::any_of(told_, [&](const Told& told) {
        return byHim(told) && told.named == named && now - told.at < kSameFriendAgain;
    });
    if (justTold) return false;
    told_.push_back({.challenger = challenger, .named = named, .at = now});
    return true;
}

// A match that is on counts however old the search is. Once it is over, the time of the last
// search decides.
bool EarlyMatches::present(PlayerId player, Time now) const {
    const std::scoped_lock lock(mutex_);
    if (const auto last = lastMatch_.find(player);
        last != lastMatch_.end() && !matches_.at(last->second).over)
        return true;
    const auto searched = searched_.find(player);
    return searched != searched_.end() && now - searched->second <= kPatience;
}

// Needs mutex_ held. The match is marked over but stays in matches_, so find() and lastOf() still
// give it, and a second call returns nothing.
std::optional<EarlyMatch> EarlyMatches::endPresent(PlayerId player, std::optional<std::int64_t> matchId) {
    const auto last = lastMatch_.find(player);
    if (last == lastMatch_.end() || (matchId && *matchId != last->second)) return std::nullopt;
    EarlyMatch& match = matches_.at(last->second);
    if (match.over) return std::nullopt;
    match.over = true;
    return match;
}

EarlyMatch EarlyMatches::make(PlayerId waiting, PlayerId finder, const std::string& word) {
    const EarlyMatch match{
        .id = ++lastId_, .first = waiting, .second = finder, .word = word, .turn = waiting};
    // If 1 and 2 shared match 7 and are paired again as match 8, the pass for 1 keeps 7, because 2
    // still points to it, and moves 1 on to 8. The pass for 2 then sees that 1 has moved on, and
    // erases 7.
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
    // Goes through everybody's waits. No timer does this, so lapsed entries stay until somebody
    // next searches or asks.
    std::erase_if(waiting_,
                  [&](const Wait& wait) { return wait.player == player || now - wait.since > kPatience; });
    std::erase_if(searched_, [&](const auto& searched) { return now - searched.second > kPatience; });
    searched_[player] = now;
}

}  // namespace server
