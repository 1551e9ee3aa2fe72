// Watches two players agree to a match and play it, so that its result counts once, for the terms that
// both games showed, and no other result does.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

#include "server/live/match.hpp"

namespace server {

// A game answers a deal by itself, so that answer alone is no consent: the player must also have searched
// for this match or asked for this rematch. An invitation is accepted by hand.
//
// Offers are kept for each sender and receiver. An answer names no terms, and a game shows at least the last
// offer that it got from that sender, so an answer binds to the last one that he sent that receiver; if he
// sent him other terms before, the answer may be to either, and the offer is void until the receiver
// answers or the sender calls it off, whatever else they do in between.
class Referee {
public:
    // Of each kind of offer, a sender keeps this many; a new one takes the place of his oldest that
    // stands, or, if all are void, counts for nothing.
    static constexpr std::size_t kOffersEach = 8;

    // The matchmaker has told the finder to deal to this opponent.
    void paired(PlayerId finder, PlayerId opponent, const Terms& terms);

    void observe(PlayerId from, PlayerId to, const MatchSignal& signal, Time now);
    // A line that the player said in a room.
    void observeSaid(PlayerId from, const std::string& room, MatchSignal signal, Time now);
    // Left the chat: his own offers begin nothing until he sends them again as they were, and he has left his
    // match.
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
        bool answered = false;    // By the other game, for a deal.
        bool voided = false;      // The receiver may be answering other terms from the same sender.
        bool senderLeft = false;  // Until he sends the same terms again, which may be all the receiver sees.
        std::uint64_t made = 0;

        // Whether an acceptance begins its match.
        bool stands() const { return !voided && !senderLeft; }
    };
    using Pair = std::pair<PlayerId, PlayerId>;  // The sender and the receiver.
    using Offers = std::map<Pair, Offer>;

    void propose(Offers& offers, PlayerId from, PlayerId to, const MatchSignal& signal);
    std::optional<Origin> originOfDeal(PlayerId dealer, PlayerId to, const Proposal& proposal);
    void answer(PlayerId dealer, PlayerId accepter);
    void start(PlayerId from, PlayerId to, const MatchSignal& signal);
    void begin(PlayerId dealer, const Offer& offer);
    bool makeRoom(Offers& offers, PlayerId sender);
    // The answer ends the offer, and begins its match unless it is void.
    void accept(Offers& offers, Offers::iterator offer);
    Match* lastMatch(PlayerId player, PlayerId opponent);
    void tidy(const std::shared_ptr<Match>& match);

    std::mutex mutex_;
    std::unordered_map<PlayerId, Offer> pairings_;  // Of each finder, as the matchmaker made it.
    Offers deals_;
    Offers invitations_;
    std::uint64_t offersMade_ = 0;
    std::unordered_map<PlayerId, std::shared_ptr<Match>> lastMatches_;
    std::optional<Time> serverFault_;
    std::optional<std::chrono::steady_clock::time_point> relayBeat_;  // Real time, not the server's.
};

}  // namespace server
