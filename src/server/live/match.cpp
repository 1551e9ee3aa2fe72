/*
 * Applies the players' signals to their match and judges a claim that one of them has won it.
 * play() records keep-alives, the deciding move and a call-off. judge() reads that record without
 * changing it, and looks at silence and absence only when no move has decided. Nothing here takes
 * a lock, so callers must guard a match that threads share.
 */
#include "server/live/match.hpp"

#include <algorithm>
#include <utility>

namespace server {
namespace {

using Kind = MatchSignal::Kind;

bool lostByLeaving(const Match& match, const Match::Side& loser, Time now) {
    if (match.earlier) return loser.gone;
    if (loser.answers <= kAnswersThatCount) return false;
    // play() sets lastAnswer whenever it raises answers, so a side with a positive count has one.
    return loser.gone || now - *loser.lastAnswer >= kSilenceThatLoses;
}

bool excused(const Match& match, const Match::Side& loser, Time now, std::optional<Time> serverFault) {
    // The earlier of the two times counts. With now at 100 s and the last keep-alive at 80 s, a
    // fault from 80 s on excuses; with the keep-alive at 97 s, one from 90 s on does.
    const Time since = std::min(now - kExcusingTime, loser.lastAnswer.value_or(now));
    const auto within = [since](std::optional<Time> fault) { return fault && *fault >= since; };
    return within(serverFault) || within(match.sides[0].serverFault) || within(match.sides[1].serverFault);
}

}  // namespace

Match startMatch(PlayerId dealer, PlayerId accepter, const Proposal& proposal, bool earlier) {
    return Match{.sides = {{{.player = dealer}, {.player = accepter}}},
                 .terms = proposal.terms,
                 .room = proposal.room,
                 .earlier = earlier};
}

const Match::Side* sideOf(const Match& match, PlayerId player) {
    for (const Match::Side& side : match.sides) {
        if (side.player == player) return &side;
    }
    return nullptr;
}

Match::Side* sideOf(Match& match, PlayerId player) {
    return const_cast<Match::Side*>(sideOf(std::as_const(match), player));
}

const Match::Side& otherSide(const Match& match, PlayerId player) {
    // The player must be in the match: for a stranger this gives the first side.
    return match.sides[0].player == player ? match.sides[1] : match.sides[0];
}

void play(Match& match, PlayerId from, const MatchSignal& signal, Time now) {
    Match::Side* const side = sideOf(match, from);
    if (!side || signal.room != match.room) return;
    // Handled before the stage check, so keep-alives are still counted once the match is decided.
    if (signal.kind == Kind::StillAlive) {
        ++side->answers;
        side->lastAnswer = now;
        return;
    }
    // The first decision stands: an abort that comes after a final move no longer calls the match
    // off.
    if (match.stage != Match::Stage::Playing || match.decidedFor) return;
    if (signal.kind == Kind::Final) match.decidedFor = from;
    if (signal.kind == Kind::Surrender) match.decidedFor = otherSide(match, from).player;
    if (signal.kind == Kind::Aborted) match.stage = Match::Stage::CalledOff;
}

Verdict judge(const Match& match, PlayerId winner, Time now, std::optional<Time> serverFault) {
    if (match.stage == Match::Stage::Settled) return Verdict::Settled;
    if (match.stage == Match::Stage::CalledOff) return Verdict::CalledOff;
    // Returns before excused() is asked, so a server fault never undoes a final move or a
    // surrender.
    if (match.decidedFor) return match.decidedFor == winner ? Verdict::Won : Verdict::WonByTheOther;
    const Match::Side& loser = otherSide(match, winner);
    if (!lostByLeaving(match, loser, now)) return Verdict::Unfinished;
    return excused(match, loser, now, serverFault) ? Verdict::Excused : Verdict::Won;
}

std::string_view reason(Verdict verdict) {
    switch (verdict) {
        case Verdict::Won: return "";
        case Verdict::NoSuchMatch: return "no such match is waiting for its result";
        case Verdict::Unfinished: return "that match has not been played to its end";
        case Verdict::WonByTheOther: return "the other player won that match";
        case Verdict::CalledOff: return "that match was called off";
        case Verdict::Settled: return "that match has been settled";
        case Verdict::Excused: return "the server lost lines of that match, so it is called off";
    }
    return "";
}

}  // namespace server
