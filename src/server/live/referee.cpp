#include "server/live/referee.hpp"

#include <utility>

#include "common/reglas.hpp"

namespace server {
namespace {

bool sameProposal(const Proposal& one, const Proposal& other) {
    return one.terms == other.terms && one.room == other.room;
}

}  // namespace

void Referee::paired(PlayerId finder, PlayerId opponent, const Terms& terms) {
    const std::scoped_lock lock(mutex_);
    pairings_[finder] = {.to = opponent, .proposal = {.terms = terms}};
}

void Referee::observe(PlayerId from, PlayerId to, const MatchSignal& signal, Time now) {
    if (from == to) return;
    const std::scoped_lock lock(mutex_);
    using enum MatchSignal::Kind;
    switch (signal.kind) {
        case Deal: return propose(deals_, from, to, signal);
        case Invitation: return propose(invitations_, from, to, signal);
        case DealAnswered: return answer(to, from);
        case Start: return start(from, to, signal);
        case InvitationAccepted:
            if (const auto offer = invitations_.find(to);
                offer != invitations_.end() && offer->second.to == from && offer->second.earlier)
                begin(to, offer->second);
            return;
        case InvitationDeclined: return drop(invitations_, to, from);
        case InvitationCancelled: return drop(invitations_, from, to);
        case RematchWanted:
            if (Match* const match = lastMatch(from, to)) sideOf(*match, from)->wantsRematch = true;
            return;
        case StillAlive:
        case Final:
        case Surrender:
        case Aborted:
            if (Match* const match = lastMatch(from, to)) play(*match, from, signal, now);
            return;
    }
}

void Referee::observeSaid(PlayerId from, const std::string& room, MatchSignal signal, Time now) {
    const std::scoped_lock lock(mutex_);
    const auto last = lastMatches_.find(from);
    if (last == lastMatches_.end() || !last->second->earlier) return;
    signal.room = room;
    play(*last->second, from, signal, now);
}

void Referee::left(PlayerId player) {
    const std::scoped_lock lock(mutex_);
    for (Offers* offers : {&pairings_, &deals_, &invitations_}) offers->erase(player);
    const auto last = lastMatches_.find(player);
    if (last == lastMatches_.end()) return;
    const std::shared_ptr<Match> match = last->second;
    sideOf(*match, player)->gone = true;
    tidy(match);
}

Verdict Referee::claimWin(PlayerId winner, PlayerId loser, const Terms& terms, Time now) {
    const std::scoped_lock lock(mutex_);
    const auto last = lastMatches_.find(winner);
    if (last == lastMatches_.end() || winner == loser) return Verdict::NoSuchMatch;
    const std::shared_ptr<Match> match = last->second;
    if (!sideOf(*match, loser) || match->terms != terms) return Verdict::NoSuchMatch;

    const Verdict verdict = judge(*match, winner, now);
    if (verdict == Verdict::Won) {
        match->stage = Match::Stage::Settled;
        tidy(match);
    }
    return verdict;
}

// What the recipient's game drops changes nothing. Terms that change while an offer waits void it, as
// either game may be showing either.
void Referee::propose(Offers& offers, PlayerId from, PlayerId to, const MatchSignal& signal) {
    if (!signal.proposal) return;
    const auto waiting = offers.find(from);
    if (waiting != offers.end() && waiting->second.to == to) {
        if (!sameProposal(waiting->second.proposal, *signal.proposal)) offers.erase(waiting);
        return;
    }
    Offer offer{
        .to = to, .proposal = *signal.proposal, .origin = Origin::Invitation, .earlier = signal.earlier};
    if (&offers == &deals_) {
        const auto origin = originOfDeal(from, to, offer.proposal);
        if (!origin) return static_cast<void>(offers.erase(from));
        offer.origin = *origin;
    }
    offers.insert_or_assign(from, offer);
}

std::optional<Referee::Origin> Referee::originOfDeal(PlayerId dealer, PlayerId to, const Proposal& proposal) {
    const auto pairing = pairings_.find(dealer);
    if (pairing != pairings_.end() && pairing->second.to == to &&
        pairing->second.proposal.terms == proposal.terms)
        return Origin::Search;
    const Match* const last = lastMatch(to, dealer);
    const bool rematch = last && sideOf(*last, to)->wantsRematch &&
                         last->terms.matchId == proposal.terms.matchId &&
                         common::revanchaAdmisible(last->terms.bet, proposal.terms.bet);
    return rematch ? std::optional(Origin::Rematch) : std::nullopt;
}

void Referee::answer(PlayerId dealer, PlayerId accepter) {
    const auto deal = deals_.find(dealer);
    if (deal != deals_.end() && deal->second.to == accepter) deal->second.answered = true;
}

// The dealer's start completes his answered deal; only without one can it be the acceptance of an
// invitation, which names the invitation's match.
void Referee::start(PlayerId from, PlayerId to, const MatchSignal& signal) {
    const auto deal = deals_.find(from);
    if (deal != deals_.end() && deal->second.to == to && deal->second.answered) {
        const Offer& offer = deal->second;
        if (signal.earlier == offer.earlier &&
            (signal.earlier || signal.named == offer.proposal.terms.matchId))
            begin(from, offer);
        return;
    }
    const auto invitation = invitations_.find(to);
    if (invitation == invitations_.end() || invitation->second.to != from || invitation->second.earlier)
        return;
    if (signal.named == invitation->second.proposal.terms.matchId) begin(to, invitation->second);
}

void Referee::begin(PlayerId dealer, const Offer& offer) {
    const Offer agreed = offer;
    const auto match =
        std::make_shared<Match>(startMatch(dealer, agreed.to, agreed.proposal, agreed.earlier));
    // The game's watch runs on through a rematch, and so does its count of keep-alives.
    if (const Match* const last = lastMatch(dealer, agreed.to); last && agreed.origin == Origin::Rematch) {
        for (Match::Side& side : match->sides) {
            const Match::Side* const before = sideOf(*last, side.player);
            side.answers = before->answers;
            side.lastAnswer = before->lastAnswer;
        }
    }
    for (const PlayerId player : {dealer, agreed.to}) {
        const std::shared_ptr<Match> previous = std::exchange(lastMatches_[player], match);
        for (Offers* stale : {&pairings_, &deals_, &invitations_}) stale->erase(player);
        if (previous) tidy(previous);
    }
}

void Referee::drop(Offers& offers, PlayerId dealer, PlayerId to) {
    const auto offer = offers.find(dealer);
    if (offer != offers.end() && offer->second.to == to) offers.erase(offer);
}

Match* Referee::lastMatch(PlayerId player, PlayerId opponent) {
    const auto last = lastMatches_.find(player);
    const bool theirs = last != lastMatches_.end() && player != opponent && sideOf(*last->second, opponent);
    return theirs ? last->second.get() : nullptr;
}

// A player who has gone keeps his match only while its other player may still claim it.
void Referee::tidy(const std::shared_ptr<Match>& match) {
    for (const Match::Side& side : match->sides) {
        if (!side.gone) continue;
        const Match::Side& other = otherSide(*match, side.player);
        const auto heldByOther = lastMatches_.find(other.player);
        const bool claimable = match->stage == Match::Stage::Playing && !other.gone &&
                               heldByOther != lastMatches_.end() && heldByOther->second == match;
        const auto held = lastMatches_.find(side.player);
        if (!claimable && held != lastMatches_.end() && held->second == match) lastMatches_.erase(held);
    }
}

}  // namespace server
