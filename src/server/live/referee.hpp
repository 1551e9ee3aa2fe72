// Watches two players agree to a match, so that its result can count once and no other result can.
#pragma once

#include <memory>
#include <mutex>
#include <set>
#include <unordered_map>

#include "server/live/match_signal.hpp"
#include "server/player_id.hpp"

namespace server {

// A game answers any deal by itself, so that answer alone is no consent: the player must also have
// searched for this match or asked for this rematch. An invitation is accepted by hand.
class Referee {
public:
    // The matchmaker has told the finder to deal to this opponent.
    void paired(PlayerId finder, PlayerId opponent, const Terms& terms);

    void observe(PlayerId from, PlayerId to, const MatchSignal& signal);

    // True the first time that either player claims the match that he last agreed to.
    bool claimWin(PlayerId winner, PlayerId loser, const Terms& terms);

private:
    struct Offer {
        PlayerId to;
        Terms terms;

        bool operator==(const Offer&) const = default;
    };
    using Offers = std::unordered_map<PlayerId, Offer>;  // By whom it is made; the latest only.

    struct Match {
        std::set<PlayerId> players;
        Terms terms;
        std::set<PlayerId> wantRematch;
        bool open = true;
    };

    void deal(PlayerId dealer, const Offer& offer);
    void accept(Offers& offers, PlayerId dealer, PlayerId accepter);
    static void drop(Offers& offers, PlayerId dealer, PlayerId to);
    Match* lastMatch(PlayerId player, PlayerId opponent);

    std::mutex mutex_;
    Offers pairings_;
    Offers deals_;
    Offers invitations_;
    std::unordered_map<PlayerId, std::shared_ptr<Match>> lastMatches_;
};

}  // namespace server
