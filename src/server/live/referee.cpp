#include "server/live/referee.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "common/reglas.hpp"

namespace server {
namespace {

// The relay's loop beats four times a second; a claim that comes while it has missed a few is judged as if it
// had been late just then.
constexpr std::chrono::seconds kRelayBehind{1};

// The offers that one player has sent, to whomever: a run of the map, which erasing others leaves whole.
template <typename Iterator>
struct Run {
    Iterator first;
    Iterator last;

    Iterator begin() const { return first; }
    Iterator end() const { return last; }
};

template <typename Offers>
Run<typename Offers::iterator> sentBy(Offers& offers, PlayerId sender) {
    constexpr PlayerId kLowest{std::numeric_limits<std::int64_t>::min()};
    constexpr PlayerId kHighest{std::numeric_limits<std::int64_t>::max()};
    return {offers.lower_bound({sender, kLowest}), offers.upper_bound({sender, kHighest})};
}

}  // namespace

// A new pairing finds the opponent searching, so his game holds no deal of the finder's.
void Referee::paired(PlayerId finder, PlayerId opponent, const Terms& terms) {
    const std::scoped_lock lock(mutex_);
    pairings_[finder] = {.to = opponent, .proposal = {.terms = terms}};
    deals_.erase({finder, opponent});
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
            if (const auto offer = invitations_.find({to, from});
                offer != invitations_.end() && offer->second.earlier)
                accept(invitations_, offer);
            return;
        case InvitationDeclined: return static_cast<void>(invitations_.erase({to, from}));
        case InvitationCancelled:
            // The earlier generation's game reads no call-off, and shows each invitation.
            if (const auto offer = invitations_.find({from, to});
                offer != invitations_.end() && !offer->second.earlier)
                invitations_.erase(offer);
            return;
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

// What his game sent may still be on the receivers' screens, so that no other terms may take its place.
void Referee::left(PlayerId player) {
    const std::scoped_lock lock(mutex_);
    pairings_.erase(player);
    for (Offers* offers : {&deals_, &invitations_}) {
        for (auto& [pair, offer] : sentBy(*offers, player)) offer.senderLeft = true;
    }
    const auto last = lastMatches_.find(player);
    if (last == lastMatches_.end()) return;
    const std::shared_ptr<Match> match = last->second;
    sideOf(*match, player)->gone = true;
    tidy(match);
}

void Referee::relayBeat(bool late, Time now) {
    const std::scoped_lock lock(mutex_);
    relayBeat_ = std::chrono::steady_clock::now();
    if (late) serverFault_ = now;
}

void Referee::serverFault(Time now) {
    const std::scoped_lock lock(mutex_);
    serverFault_ = now;
}

void Referee::serverFault(PlayerId player, Time now) {
    const std::scoped_lock lock(mutex_);
    const auto last = lastMatches_.find(player);
    if (last != lastMatches_.end()) sideOf(*last->second, player)->serverFault = now;
}

Verdict Referee::claimWin(PlayerId winner, PlayerId loser, const Terms& terms, Time now) {
    const std::scoped_lock lock(mutex_);
    const auto last = lastMatches_.find(winner);
    if (last == lastMatches_.end() || winner == loser) return Verdict::NoSuchMatch;
    const std::shared_ptr<Match> match = last->second;
    if (!sideOf(*match, loser) || match->terms != terms) return Verdict::NoSuchMatch;

    const bool relayBehind = relayBeat_ && std::chrono::steady_clock::now() - *relayBeat_ > kRelayBehind;
    const Verdict verdict = judge(*match, winner, now, relayBehind ? now : serverFault_);
    if (verdict == Verdict::Won || verdict == Verdict::Excused) {
        match->stage = verdict == Verdict::Won ? Match::Stage::Settled : Match::Stage::CalledOff;
        tidy(match);
    }
    return verdict;
}

// What the recipient's game drops changes nothing. Terms that change while an offer waits void it, as
// either game may be showing either.
void Referee::propose(Offers& offers, PlayerId from, PlayerId to, const MatchSignal& signal) {
    if (!signal.proposal) return;
    if (const auto waiting = offers.find({from, to}); waiting != offers.end()) {
        Offer& offer = waiting->second;
        if (offer.proposal != *signal.proposal) {
            offer.voided = true;
        } else if (&offers == &invitations_) {
            offer.senderLeft = false;  // Back after a reconnection, he invites as before: both show alike.
        }
        return;
    }
    Offer offer{.to = to,
                .proposal = *signal.proposal,
                .origin = Origin::Invitation,
                .earlier = signal.earlier,
                .made = ++offersMade_};
    if (&offers == &deals_) {
        const auto origin = originOfDeal(from, to, offer.proposal);
        if (!origin) return;
        offer.origin = *origin;
    }
    if (makeRoom(offers, from)) offers.emplace(Pair{from, to}, offer);
}

bool Referee::makeRoom(Offers& offers, PlayerId sender) {
    const auto sent = sentBy(offers, sender);
    std::size_t count = 0;
    auto oldest = sent.end();  // of those that stand
    for (auto entry = sent.begin(); entry != sent.end(); ++entry) {
        ++count;
        if (!entry->second.stands()) continue;
        if (oldest == sent.end() || entry->second.made < oldest->second.made) oldest = entry;
    }
    if (count < kOffersEach) return true;
    if (oldest == sent.end()) return false;
    offers.erase(oldest);
    return true;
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
    if (const auto deal = deals_.find({dealer, accepter}); deal != deals_.end()) deal->second.answered = true;
}

// The dealer's start completes his answered deal; only without one can it be the acceptance of an
// invitation, which names the invitation's match.
void Referee::start(PlayerId from, PlayerId to, const MatchSignal& signal) {
    if (const auto deal = deals_.find({from, to}); deal != deals_.end() && deal->second.answered) {
        const Offer& offer = deal->second;
        if (signal.earlier == offer.earlier &&
            (signal.earlier || signal.named == offer.proposal.terms.matchId))
            accept(deals_, deal);
        return;
    }
    const auto invitation = invitations_.find({to, from});
    if (invitation == invitations_.end() || invitation->second.earlier) return;
    if (!invitation->second.stands() || signal.named == invitation->second.proposal.terms.matchId)
        accept(invitations_, invitation);
}

void Referee::accept(Offers& offers, Offers::iterator offer) {
    const PlayerId sender = offer->first.first;
    const Offer agreed = offer->second;
    offers.erase(offer);
    if (agreed.stands()) begin(sender, agreed);
}

void Referee::begin(PlayerId dealer, const Offer& agreed) {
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
        pairings_.erase(player);
        // What the others answer now begins nothing; a void offer stays void, as it may still be shown.
        for (Offers* stale : {&deals_, &invitations_}) {
            const auto sent = sentBy(*stale, player);
            for (auto offer = sent.begin(); offer != sent.end();)
                offer = offer->second.stands() ? stale->erase(offer) : std::next(offer);
        }
        if (previous) tidy(previous);
    }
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
