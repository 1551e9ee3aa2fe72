// Watches two players agree to a match and play it, so that its result counts once, for the terms that
// both games showed, and no other result does.
#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "server/live/match.hpp"

namespace server {

// A game answers a deal by itself, so that answer alone is no consent: the player must also have searched
// for this match or asked for this rematch. An invitation is accepted by hand.
class Referee {
public:
    // The matchmaker has told the finder to deal to this opponent.
    void paired(PlayerId finder, PlayerId opponent, const Terms& terms);

    void observe(PlayerId from, PlayerId to, const MatchSignal& signal, Time now);
    // A line that the player said in a room.
    void observeSaid(PlayerId from, const std::string& room, MatchSignal signal, Time now);
    // Left the chat: his own offers end, and he has left his match.
    void left(PlayerId player);

    // The relay's loop says a few times a second whether it was late.
    void relayBeat(bool late, Time now);
    // The server turned connections away, or dropped this player's lines, for others' sake.
    void serverFault(Time now);
    void serverFault(PlayerId player, Time now);

    // Won the first time that the winner claims the match that he last played, if he has won it. A win by the
    // loser's silence or absence that the server may have caused calls the match off instead.
    Verdict claimWin(PlayerId winner, PlayerId loser, const Terms& terms, Time now);

private:
    enum class Origin { Search, Rematch, Invitation };

    struct Offer {
        PlayerId to;
        Proposal proposal;
        Origin origin = Origin::Search;
        bool earlier = false;
        bool answered = false;  // By the other game, for a deal.
    };
    using Offers = std::unordered_map<PlayerId, Offer>;  // By whom it is made; the latest only.

    void propose(Offers& offers, PlayerId from, PlayerId to, const MatchSignal& signal);
    std::optional<Origin> originOfDeal(PlayerId dealer, PlayerId to, const Proposal& proposal);
    void answer(PlayerId dealer, PlayerId accepter);
    void start(PlayerId from, PlayerId to, const MatchSignal& signal);
    void begin(PlayerId dealer, const Offer& offer);
    static void drop(Offers& offers, PlayerId dealer, PlayerId to);
    Match* lastMatch(PlayerId player, PlayerId opponent);
    void tidy(const std::shared_ptr<Match>& match);

    std::mutex mutex_;
    std::unordered_map<PlayerId, Offer> pairings_;  // Of each finder, as the matchmaker made it.
    Offers deals_;
    Offers invitations_;
    std::unordered_map<PlayerId, std::shared_ptr<Match>> lastMatches_;
    std::optional<Time> serverFault_;
    std::optional<std::chrono::steady_clock::time_point> relayBeat_;  // Real time, not the server's.
};

}  // namespace server
