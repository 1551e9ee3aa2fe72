// The rules that settle a match, as plain values, and the referee that applies them to what it sees.
#include "server/live/match.hpp"

#include <optional>

#include <gtest/gtest.h>

#include "server/live/referee.hpp"

namespace server {
namespace {

using namespace std::chrono_literals;
using Kind = MatchSignal::Kind;

constexpr PlayerId kDealer{1};
constexpr PlayerId kFriend{2};
const Time kStart{std::chrono::sys_days{std::chrono::year{2024} / 3 / 1}};

Match played(const std::vector<std::pair<PlayerId, Kind>>& lines, std::string room = "sala") {
    Match match = startMatch(kDealer, kFriend, {.terms = {.bet = 100}, .room = "sala"}, false);
    for (const auto& [from, kind] : lines) play(match, from, {.kind = kind, .room = room}, kStart);
    return match;
}

TEST(Match, TheFirstDecisionStandsAndAnAbortOnlyCallsOffAnUndecidedMatch) {
    struct Case {
        std::vector<std::pair<PlayerId, Kind>> lines;
        Verdict forDealer;
        Verdict forFriend;
    };
    const std::vector<Case> cases{
        {{}, Verdict::Unfinished, Verdict::Unfinished},
        {{{kDealer, Kind::Final}}, Verdict::Won, Verdict::WonByTheOther},
        {{{kDealer, Kind::Final}, {kFriend, Kind::Final}}, Verdict::Won, Verdict::WonByTheOther},
        {{{kFriend, Kind::Surrender}}, Verdict::Won, Verdict::WonByTheOther},
        {{{kDealer, Kind::Final}, {kFriend, Kind::Aborted}}, Verdict::Won, Verdict::WonByTheOther},
        {{{kFriend, Kind::Aborted}, {kDealer, Kind::Final}}, Verdict::CalledOff, Verdict::CalledOff},
        {{{PlayerId{3}, Kind::Final}}, Verdict::Unfinished, Verdict::Unfinished},
    };
    for (const Case& test : cases) {
        const Match match = played(test.lines);
        EXPECT_EQ(judge(match, kDealer, kStart), test.forDealer) << test.lines.size();
        EXPECT_EQ(judge(match, kFriend, kStart), test.forFriend) << test.lines.size();
    }
    EXPECT_EQ(judge(played({{kDealer, Kind::Final}}, "otra"), kDealer, kStart), Verdict::Unfinished);
}

TEST(Match, LeavingLosesOnlyAMatchThatHasCounted) {
    struct Case {
        int answers;
        bool gone;
        std::chrono::seconds silence;
        Verdict verdict;
    };
    const std::vector<Case> cases{
        {6, false, 3s, Verdict::Unfinished}, {6, false, 4s, Verdict::Won},       {6, true, 0s, Verdict::Won},
        {5, true, 60s, Verdict::Unfinished}, {0, true, 0s, Verdict::Unfinished},
    };
    for (const Case& test : cases) {
        Match match = startMatch(kDealer, kFriend, {.room = "sala"}, false);
        for (int i = 0; i < test.answers; ++i)
            play(match, kFriend, {.kind = Kind::StillAlive, .room = "sala"}, kStart);
        sideOf(match, kFriend)->gone = test.gone;
        EXPECT_EQ(judge(match, kDealer, kStart + test.silence), test.verdict)
            << test.answers << test.silence.count();
    }

    Match earlier = startMatch(kDealer, kFriend, {.room = "sala"}, true);
    EXPECT_EQ(judge(earlier, kDealer, kStart + 60s), Verdict::Unfinished);
    sideOf(earlier, kFriend)->gone = true;
    EXPECT_EQ(judge(earlier, kDealer, kStart), Verdict::Won);
}

// The friend falls silent after his sixth keep-alive; the claim comes five seconds later.
TEST(Match, AWinByLeavingIsCalledOffWhenTheServerMayHaveCausedIt) {
    struct Case {
        std::optional<std::chrono::seconds> loserFault, winnerFault,
            serverFault;  // From the last keep-alive.
        bool decided;
        Verdict verdict;
    };
    constexpr auto kNone = std::nullopt;
    const std::vector<Case> cases{
        {kNone, kNone, kNone, false, Verdict::Won},   {1s, kNone, kNone, false, Verdict::Excused},
        {kNone, 0s, kNone, false, Verdict::Excused},  {kNone, kNone, 3s, false, Verdict::Excused},
        {-4s, kNone, kNone, false, Verdict::Excused},  // Before it, but within ten seconds of the claim.
        {kNone, kNone, -6s, false, Verdict::Won},     {1s, 1s, 1s, true, Verdict::Won},
    };
    for (const Case& test : cases) {
        Match match = startMatch(kDealer, kFriend, {.room = "sala"}, false);
        for (int i = 0; i < 6; ++i) play(match, kFriend, {.kind = Kind::StillAlive, .room = "sala"}, kStart);
        const auto at = [](std::optional<std::chrono::seconds> fault) {
            return fault ? std::optional(kStart + *fault) : std::nullopt;
        };
        sideOf(match, kFriend)->serverFault = at(test.loserFault);
        sideOf(match, kDealer)->serverFault = at(test.winnerFault);
        if (test.decided) play(match, kDealer, {.kind = Kind::Final, .room = "sala"}, kStart);
        EXPECT_EQ(judge(match, kDealer, kStart + 5s, at(test.serverFault)), test.verdict)
            << test.loserFault.value_or(99s).count() << " " << test.serverFault.value_or(99s).count();
    }
}

// A friend match, as the referee sees its lines; the friend answers six times and falls silent.
TEST(Referee, CallsOffAWinByLeavingWhileItsRelayRanLateAndKeepsItCalledOff) {
    const Proposal friendly{.terms = {.bet = 100}, .room = "sala"};
    for (const bool late : {false, true}) {
        Referee referee;
        referee.observe(kDealer, kFriend, {.kind = Kind::Invitation, .proposal = friendly}, kStart);
        referee.observe(kFriend, kDealer, {.kind = Kind::Start, .named = 0}, kStart);
        for (int i = 0; i < 6; ++i)
            referee.observe(kFriend, kDealer, {.kind = Kind::StillAlive, .room = "sala"}, kStart);
        referee.relayBeat(late, kStart + 2s);
        EXPECT_EQ(referee.claimWin(kDealer, kFriend, friendly.terms, kStart + 5s),
                  late ? Verdict::Excused : Verdict::Won);
        EXPECT_EQ(referee.claimWin(kDealer, kFriend, friendly.terms, kStart + 5s),
                  late ? Verdict::CalledOff : Verdict::Settled);
    }
}

}  // namespace
}  // namespace server
