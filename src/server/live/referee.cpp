#include "server/live/referee.hpp"

#include <utility>

namespace server {

void Referee::paired(PlayerId finder, PlayerId opponent, const Terms& terms) {
    const std::scoped_lock lock(mutex_);
    pairings_[finder] = {.to = opponent, .terms = terms};
}

void Referee::observe(PlayerId from, PlayerId to, const MatchSignal& signal) {
    if (from == to) return;
    const std::scoped_lock lock(mutex_);
    if (signal.proposesMatch()) {
        deals_.erase(from);
        invitations_.erase(from);
        if (!signal.terms) return;
    }

    using enum MatchSignal::Kind;
    switch (signal.kind) {
        case Deal: deal(from, {to, *signal.terms}); break;
        case DealAnswered: accept(deals_, to, from); break;
        case Invitation: invitations_[from] = {to, *signal.terms}; break;
        case InvitationAccepted: accept(invitations_, to, from); break;
        case InvitationDeclined: drop(invitations_, to, from); break;
        case InvitationCancelled: drop(invitations_, from, to); break;
        case RematchWanted:
            if (Match* match = lastMatch(from, to)) match->wantRematch.insert(from);
            break;
        case Aborted:
            if (Match* match = lastMatch(from, to)) match->open = false;
            break;
    }
}

bool Referee::claimWin(PlayerId winner, PlayerId loser, const Terms& terms) {
    const std::scoped_lock lock(mutex_);
    Match* const match = lastMatch(winner, loser);
    return match && match->terms == terms && std::exchange(match->open, false);
}

void Referee::deal(PlayerId dealer, const Offer& offer) {
    const auto pairing = pairings_.find(dealer);
    const bool searched = pairing != pairings_.end() && pairing->second == offer;
    const Match* const last = lastMatch(offer.to, dealer);
    const bool rematch =
        last && last->wantRematch.contains(offer.to) && last->terms.matchId == offer.terms.matchId;
    if (searched || rematch) deals_[dealer] = offer;
}

void Referee::accept(Offers& offers, PlayerId dealer, PlayerId accepter) {
    const auto offer = offers.find(dealer);
    if (offer == offers.end() || offer->second.to != accepter) return;

    const auto match =
        std::make_shared<Match>(Match{.players = {dealer, accepter}, .terms = offer->second.terms});
    for (const PlayerId player : match->players) {
        lastMatches_[player] = match;
        for (Offers* stale : {&pairings_, &deals_, &invitations_}) stale->erase(player);
    }
}

void Referee::drop(Offers& offers, PlayerId dealer, PlayerId to) {
    const auto offer = offers.find(dealer);
    if (offer != offers.end() && offer->second.to == to) offers.erase(offer);
}

Referee::Match* Referee::lastMatch(PlayerId player, PlayerId opponent) {
    const auto last = lastMatches_.find(player);
    const bool theirs =
        last != lastMatches_.end() && player != opponent && last->second->players.contains(opponent);
    return theirs ? last->second.get() : nullptr;
}

}  // namespace server
