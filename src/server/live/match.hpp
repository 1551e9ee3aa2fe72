// One match that the relay saw begin, and the rules that settle who, if anyone, has won it.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "common/reglas.hpp"
#include "server/calendar.hpp"
#include "server/live/match_signal.hpp"
#include "server/player_id.hpp"

namespace server {

// A game gives up on a silent opponent one tick after the silent ticks that it puts up with, so its
// report comes at least that many ticks after his last keep-alive. One tick fewer, in whole seconds even
// when cut short by the clock's rounding, stays below that, and above the tick between the keep-alives of a
// live game.
inline constexpr std::chrono::seconds kSilenceThatLoses =
    std::chrono::duration_cast<std::chrono::seconds>(common::kLatido * (common::kSilencioEnPartida - 1));
static_assert(kSilenceThatLoses > common::kLatido);
// As the game counts them: a match is lost by leaving it only after more keep-alives than this.
inline constexpr int kAnswersThatCount = common::kRespuestasDePrueba;
// A silence or an absence may be the server's doing if it lagged, or dropped a player's lines for others'
// sake, after the loser's last keep-alive or this long before the claim.
inline constexpr std::chrono::seconds kExcusingTime{10};

struct Match {
    enum class Stage { Playing, CalledOff, Settled };

    struct Side {
        PlayerId player;
        int answers = 0;  // Keep-alives that this player sent the other in this match's room.
        std::optional<Time> lastAnswer;
        bool gone = false;
        bool wantsRematch = false;
        std::optional<Time> serverFault;  // When the server last dropped lines to him for others' sake.
    };

    std::array<Side, 2> sides;
    Terms terms;
    std::string room;
    bool earlier = false;  // The earlier generation has no keep-alives: only leaving loses.
    Stage stage = Stage::Playing;
    std::optional<PlayerId> decidedFor;  // By a final move or a surrender, whichever came first.
};

// Excused: won by the loser's leaving, but the server may have made him leave; the match is then called off.
enum class Verdict { Won, NoSuchMatch, Unfinished, WonByTheOther, CalledOff, Settled, Excused };

// Both players are in the match, the first as its dealer.
Match startMatch(PlayerId dealer, PlayerId accepter, const Proposal& proposal, bool earlier);
// A keep-alive, a move or an abort from one of its players; other matches' are ignored.
void play(Match& match, PlayerId from, const MatchSignal& signal, Time now);

Match::Side* sideOf(Match& match, PlayerId player);
const Match::Side* sideOf(const Match& match, PlayerId player);
const Match::Side& otherSide(const Match& match, PlayerId player);

// The server's fault is the last time that it lagged or turned connections away, which may be anyone's loss.
Verdict judge(const Match& match, PlayerId winner, Time now, std::optional<Time> serverFault = {});
std::string_view reason(Verdict verdict);

}  // namespace server
