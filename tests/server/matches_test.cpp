/*
 * Plays whole matches against a live local server, through its HTTP scripts and its chat relay,
 * and checks when a win is paid. A match begins with a search followed by a three-message deal, or
 * with an invitation that the friend accepts. A last tile, a surrender, a departure or a long
 * silence then decides it, and the winner's report moves the coins. A report that comes before
 * those steps, or names other terms than the accepted ones, is answered with 409. Many tests
 * therefore send one message out of turn or with altered terms and then ask for the money.
 */
#include <deque>

#include <fmt/core.h>

#include "common/palabras.hpp"
#include "common/resources.hpp"
#include "server/honest_game.hpp"
#include "server/live/referee.hpp"
#include "server/member.hpp"

namespace server::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Everyone is connected before a test begins, because a search by a player without a chat
// connection is answered with 409. The helpers keep the order of a match: pair or an invitation
// first, then deals or invites, then wins, and reportWin last.
struct Matches : ThreePlayers {
    Matches() { connectAll(); }

    static Reply search(const Member& member, const std::string& bet = "100",
                        const std::string& category = "100") {
        return member.call("versus/partidamanager.php", {{"idjugador", member.id},
                                                         {"jugadoridmultiplayer", member.chatId},
                                                         {"categoria", category},
                                                         {"apuesta", bet}});
    }
    // Looking is not free of effect: a search that finds nobody stays open and can be found by a
    // later one, so the order of these calls matters within a test.
    static bool finds(const Member& member, const std::string& bet = "100",
                      const std::string& category = "100") {
        return search(member, bet, category).json().at("existe");
    }
    // The match and the bet are plain text so that a test can claim terms that were not agreed,
    // such as another bet, or the empty strings that the earlier generation sends.
    static Reply reportWin(const Member& winner, const Member& loser, const std::string& match,
                           const std::string& bet) {
        return winner.call(
            "versus/updateresultado.php",
            {{"idjugador1", winner.id}, {"idjugador2", loser.id}, {"idpartida", match}, {"apuesta", bet}});
    }
    static Reply reportWin(const Member& winner, const Member& loser, const Layout& layout) {
        return reportWin(winner, loser, layout.matchId, std::to_string(layout.bet));
    }

    // Returns the match; Beto is the finder.
    Layout pair(std::int64_t bet, const std::string& category = "100") {
        // Ana's search has to come first, since the second of two equal searches is the one that
        // gets the row. If no row comes back, at(0) throws and the test fails here instead of in a
        // later step.
        search(ana, std::to_string(bet), category);
        const Json row = search(beto, std::to_string(bet), category).json().at("data").at(0);
        return {
            .matchId = row.at("idpartida").dump(), .bet = bet, .room = "sala-" + row.at("idpartida").dump()};
    }
    // The three messages of a deal, each game answering the other's.
    static void deals(Member& dealer, Member& other, const Layout& layout) {
        // The three lines travel over two connections, which alone would promise no order between
        // them. It is the wait inside whisper that makes the relay handle the deal before the
        // answer and the answer before the start.
        dealer.whisper(other, dealText(dealer, layout));
        other.whisper(dealer, answerText(other));
        dealer.whisper(other, startText(layout.matchId));
    }
    static void invites(Member& inviter, Member& friendly, const Layout& layout) {
        inviter.whisper(friendly, invitationText(inviter, layout));
        friendly.whisper(inviter, startText(layout.matchId));
    }
    static void wins(Member& winner, Member& loser, const Layout& layout) {
        winner.whisper(loser, finalText(layout.room));
    }
    // Sends the signs of life without moving the server's clock, so a test decides by itself how
    // much silence follows them.
    static void answersAlive(Member& player, Member& other, const Layout& layout, int times) {
        for (int i = 0; i < times; ++i) player.whisper(other, stillAliveText(player, layout.room));
    }
};

TEST_F(Matches, OnlyEqualSearchesOfTwoPlayersMeet) {
    EXPECT_FALSE(finds(ana));
    // A player's own open search is no opponent for him, so asking twice still finds nobody.
    EXPECT_FALSE(finds(ana));
    EXPECT_FALSE(finds(beto, "200"));
    EXPECT_FALSE(finds(beto, "100", "3"));

    const Json row = search(cleo).json()["data"][0];
    EXPECT_EQ(row["idjugador1"], ana.id);
    EXPECT_EQ(row["jugadoridmultiplayer"], ana.chatId);
    // Cleo's search has used up Ana's, so Beto finds nobody although he now asks for the very
    // terms that Ana had asked for.
    EXPECT_FALSE(finds(beto));
}

TEST_F(Matches, ABlockKeepsPlayersApartEvenAfterARestart) {
    ana.block(beto);
    server.stop();
    server.start();
    // Stopping the server ended the chat connections, and without new ones the searches below
    // would fail for that reason and not because of the block.
    connectAll();
    EXPECT_FALSE(finds(ana));
    // Ana's search is open by now and Beto's terms equal hers, so only the block can keep them
    // apart. The next line tries the other direction, with Beto waiting and the blocker herself
    // searching.
    EXPECT_FALSE(finds(beto));
    EXPECT_FALSE(finds(ana));

    beto.whisper(ana, invitationText(beto, {}));
    // The invitation is dropped without a word to Ana. Her list can be wholly empty because
    // connectAll has already read the lines that the arrivals caused.
    EXPECT_THAT(ana.chat->sync(), testing::IsEmpty());
}

TEST_F(Matches, ASearchEndsWithItsWithdrawalOrItsConnection) {
    search(ana);
    ana.call("versus/purgepartida.php", {{"idjugador", ana.id}});
    EXPECT_FALSE(finds(beto));

    beto.chat.reset();
    // Closing a socket takes effect on the server some time later. Reading the new count of two
    // shows that it has noticed Beto's departure; without this wait Cleo might still find his
    // search.
    ASSERT_THAT(cleo.chat->readLine().value(), testing::StartsWith("CLIENTS\t2"));
    EXPECT_FALSE(finds(cleo));
    EXPECT_EQ(search(beto).status, 409);
}

TEST_F(Matches, ASearchMustBeAffordableAndWellFormed) {
    // Each player starts with 1000 coins, so 1001 is a proper request that the balance does not
    // cover, which gives 409. A negative bet or category 11 is malformed and gives 400.
    EXPECT_EQ(search(ana, "1001").status, 409);
    EXPECT_EQ(search(ana, "-5").status, 400);
    EXPECT_EQ(search(ana, "100", "11").status, 400);
}

TEST_F(Matches, AResultCountsOnceForTheBetThatWasDealtAndOnlyForItsWinner) {
    const Layout match = pair(200);
    deals(beto, ana, match);
    wins(ana, beto, match);

    // None of the three refused reports may use up the match, because the rightful one after them
    // must still be paid. They try an outsider, a bet of 900 on a match dealt for 200, and the
    // loser as winner.
    EXPECT_EQ(reportWin(cleo, beto, match).status, 409);
    EXPECT_EQ(reportWin(ana, beto, match.matchId, "900").status, 409);
    EXPECT_EQ(reportWin(beto, ana, match).json()["error"], "the other player won that match");
    EXPECT_EQ(reportWin(ana, beto, match).json()["afectados"], 0);
    EXPECT_EQ(reportWin(ana, beto, match).json()["error"], "that match has been settled");

    // The second report of the same win moved nothing: 1000 + 200 and 1000 - 200 show a single
    // payment.
    EXPECT_EQ(ana.balances()["coronas"], 1200);
    EXPECT_EQ(beto.balances()["coronas"], 800);
    EXPECT_EQ(ana.call("versus/getganadosyperdidos.php", {{"id1", ana.id}, {"id2", beto.id}}).json()["data"],
              Json::parse(R"([{"ganados":1,"perdidos":0},{"ganados":0,"perdidos":1}])"));
}

TEST_F(Matches, AGamesAutomaticAnswerToAnUnaskedDealIsNoConsent) {
    // No search led to this id. Ana's game still answers the deal, as a game does by itself, and
    // the complete exchange with its last tile must earn nothing.
    const Layout unasked{.matchId = "1"};
    deals(beto, ana, unasked);
    wins(beto, ana, unasked);
    EXPECT_EQ(reportWin(beto, ana, unasked).status, 409);

    Layout match = pair(100);
    // Here the search was real but the deal names ten times its bet. Ana agreed to 100 by
    // searching, and her game's answer does not raise that to 1000.
    match.bet = 1000;
    deals(beto, ana, match);
    wins(beto, ana, match);
    EXPECT_EQ(reportWin(beto, ana, match).status, 409);
}

TEST_F(Matches, ARematchKeepsItsIdNeedsTheOpponentToAskForItAndBetsNoMore) {
    Layout match = pair(200);
    deals(beto, ana, match);
    wins(beto, ana, match);
    reportWin(beto, ana, match);

    // Beto asks for the rematch and also deals it, so nothing in this exchange but an automatic
    // answer comes from Ana. That is why the win below is refused.
    beto.whisper(ana, rematchText(match.room));
    deals(beto, ana, match);
    wins(beto, ana, match);
    EXPECT_EQ(reportWin(beto, ana, match).status, 409);

    // Ana's request is sent only once. It outlives the refused deal for 1000, and the later deal
    // for 100, which is no more than the first bet of 200, still rests on it.
    ana.whisper(beto, rematchText(match.room));
    match.bet = 1000;
    deals(beto, ana, match);  // Passed on, and dropped by an honest game.
    wins(beto, ana, match);
    EXPECT_EQ(reportWin(beto, ana, match).status, 409);

    match.bet = 100;
    deals(beto, ana, match);
    wins(beto, ana, match);
    EXPECT_EQ(reportWin(beto, ana, match).status, 200);
    // Two of the four wins were paid: 1000 + 200 + 100 = 1300.
    EXPECT_EQ(beto.balances()["coronas"], 1300);
}

TEST_F(Matches, AnInvitationCountsOnlyWhileAcceptedAndNotCalledOff) {
    const Layout friendly{};
    ana.whisper(beto, invitationText(ana, friendly));
    // Ana claims the last tile although Beto has not accepted, so there is no match that this tile
    // could end.
    wins(ana, beto, friendly);
    EXPECT_EQ(reportWin(ana, beto, friendly).status, 409);

    ana.whisper(beto, fmt::format("]codigo[notificarcancelacion]usuario[{}", ana.id));
    // The acceptance arrives after the call-off, when no offer is left for it to answer.
    beto.whisper(ana, startText(friendly.matchId));
    wins(ana, beto, friendly);
    EXPECT_EQ(reportWin(ana, beto, friendly).status, 409);

    invites(ana, beto, friendly);
    // This time the match had begun, and the loser's abort ends it before the last tile. The
    // report then gets its own message, where the earlier two only had to give 409.
    beto.whisper(ana, abortText(friendly.room));
    wins(ana, beto, friendly);
    EXPECT_EQ(reportWin(ana, beto, friendly).json()["error"], "that match was called off");

    // One line carries several bets: 200, then 900, then 500[100. The report for the default bet
    // of 100 is paid, so what counts is the last field, and in it the text after its last bracket.
    ana.whisper(beto, invitationText(ana, {.bet = 200}) + "]apuesta[900]apuesta[500[100");  // Shown as 100.
    beto.whisper(ana, startText("0"));
    wins(ana, beto, friendly);
    EXPECT_EQ(reportWin(ana, beto, friendly).status, 200);
}

TEST_F(Matches, TheWinnerTakesNoMoreThanTheLoserHasAndTheLoserIsToppedUp) {
    const Layout friendly{.bet = 5000};
    invites(ana, beto, friendly);
    wins(ana, beto, friendly);
    // Beto owns 1000 of the 5000 coins, so Ana receives 1000 and ends with 2000. He would be left
    // with nothing and is raised to 100; afectados is 1 here, while it is 0 for a loser who keeps
    // 800.
    EXPECT_EQ(reportWin(ana, beto, friendly).json()["afectados"], 1);
    EXPECT_EQ(ana.balances()["coronas"], 2000);
    EXPECT_EQ(beto.balances()["coronas"], 100);
}

TEST_F(Matches, TheEarlierGenerationPlaysForNothingAndSaysItsMovesInTheRoom) {
    search(ana, "", "10");  // Its search names no bet.
    const Json row = search(beto, "", "10").json().at("data").at(0);
    const Layout random{.matchId = row.at("idpartida").dump(), .bet = 0, .room = "sala-azar"};
    // Both must sit in the room, since this generation's last tile is said there and not
    // whispered. The whispers that follow also wait until the relay has handled these joins.
    for (Member* player : {&ana, &beto}) player->chat->send("JOIN\tsala-azar\n");
    beto.whisper(ana, earlierDealText(beto, random));
    ana.whisper(beto, earlierAnswerText(ana));
    beto.whisper(ana, earlierCodeText("iniciarpartida"));
    EXPECT_EQ(reportWin(ana, beto, random.matchId, "").status, 409);
    ana.chat->send("SAY\t" + earlierFinalText() + "\n");
    // The report travels over HTTP, apart from the chat. Without this wait it could overtake the
    // last tile and be refused as the one before it was.
    ana.chat->sync();
    EXPECT_EQ(reportWin(ana, beto, random.matchId, "").status, 200);

    ana.whisper(beto, earlierInvitationText(ana, {.room = "sala-amigos"}));
    beto.whisper(ana, earlierCodeText("devuelvominombre"));
    // This invitation carries neither an id nor a bet, so the report leaves both empty. It is
    // refused as long as nothing has decided the match.
    EXPECT_EQ(reportWin(ana, beto, "", "").status, 409);
    beto.chat.reset();  // Leaving loses it.
    // Both are still in sala-azar, so Ana hears of the departure there. The loop skips whatever
    // was queued before that line, and also stops if her own connection ends, so it cannot wait
    // forever.
    for (auto line = ana.chat->readLine(); line && !line->starts_with("LEFT"); line = ana.chat->readLine()) {
    }
    EXPECT_EQ(reportWin(ana, beto, "", "").status, 200);
    // Both wins are counted, yet the balance stays at the 1000 of the start because these matches
    // have no stake.
    EXPECT_EQ(ana.balances()["ganados"], 2);
    EXPECT_EQ(ana.balances()["coronas"], 1000);
}

// Its game shows each invitation until it is answered, and reads no call-off.
TEST_F(Matches, NoCallOffEndsTheDoubtOverAnEarlierInvitation) {
    ana.whisper(beto, earlierInvitationText(ana, {.room = "sala-uno"}));
    ana.whisper(beto, fmt::format("]codigo[notificarcancelacion]usuario[{}", ana.id));
    ana.whisper(beto, earlierInvitationText(ana, {.room = "sala-dos"}));
    // The acceptance names no room, so it could mean sala-uno or sala-dos. In the current
    // generation a call-off settles such a doubt; here it does not, and no match begins.
    beto.whisper(ana, earlierCodeText("devuelvominombre"));
    EXPECT_EQ(reportWin(ana, beto, "", "").json()["error"], "no such match is waiting for its result");
}

TEST_F(Matches, MonthlyWinsStartAgainEachMonth) {
    // Yields one number for each player on the board, in the order of its rows. The name hides the
    // fixture's wins inside this test, which is why the call below is written Matches::wins.
    const auto wins = [this] {
        const common::Query query{{"idlogueo", ana.id}, {"tipo", "victoriasmensual"}, {"modo", "global"}};
        return column(ana.call("getnewleaderboard.php", query).json()["leaderboard"], "victoriasmensual");
    };
    const Layout friendly{};
    invites(ana, beto, friendly);
    Matches::wins(beto, ana, friendly);
    reportWin(beto, ana, friendly);
    EXPECT_THAT(wins(), ElementsAre(1, 0, 0));
    // The server's clock starts on 10 March, so 22 days lead to 1 April and the new month's count
    // begins at zero. The win itself is only 22 days old, so a window of 30 days would still count
    // it.
    server.advance(22 * 24h);
    EXPECT_THAT(wins(), ElementsAre(0, 0, 0));
}

// ---- What a player who writes his own client tries ----

constexpr const char* kFortune = "1000000000000";

TEST_F(Matches, AnInvitationSlippedInWithTheAnswerToADealIsNone) {
    const Layout match = pair(100);  // Ana waits, and Beto's game finds her.
    beto.whisper(ana, dealText(beto, match));
    // Both lines go out in one send, so the invitation is already there when Beto's start arrives.
    // That start names the id of the deal, and must not be taken as a yes to the invitation with
    // id 0.
    ana.chat->send(fmt::format("TO\t{}\t{}\nTO\t{}\t]codigo[invitacionajuego]idpartida[0]apuesta[{}\n",
                               beto.chatId, answerText(ana), beto.chatId, kFortune));
    ana.chat->sync();
    beto.whisper(ana, startText(match.matchId));
    // The last tile is tied to a room, so one message serves both reports below; only the accepted
    // terms tell them apart.
    wins(ana, beto, {.room = match.room});
    EXPECT_EQ(reportWin(ana, beto, "0", kFortune).status, 409);
    EXPECT_EQ(reportWin(ana, beto, match).status, 200);
    EXPECT_EQ(beto.balances()["coronas"], 900);
}

TEST_F(Matches, AnInvitationCountsForTheTermsThatTheFriendsGameShows) {
    const Layout friendly{};
    ana.whisper(beto, invitationText(ana, friendly));
    // This line has a code, an id and a bet but none of the other fields of an invitation. It
    // neither replaces the proper offer nor casts doubt on it: the fortune is refused and the
    // offer is paid.
    ana.whisper(beto, fmt::format("]codigo[invitacionajuego]idpartida[0]apuesta[{}", kFortune));
    beto.whisper(ana, startText("0"));
    wins(ana, beto, friendly);
    EXPECT_EQ(reportWin(ana, beto, "0", kFortune).status, 409);
    EXPECT_EQ(reportWin(ana, beto, friendly).status, 200);

    // Changed while it waits, it may be either on the friend's screen.
    ana.whisper(beto, invitationText(ana, friendly));
    // Unlike the bare line above, this is a complete invitation, so Beto's acceptance may mean 100
    // or 1000. Neither is paid, and his balance stays at the 900 left by the first match.
    ana.whisper(beto, invitationText(ana, {.bet = 1000}));
    beto.whisper(ana, startText("0"));
    wins(ana, beto, friendly);
    EXPECT_EQ(reportWin(ana, beto, friendly).status, 409);
    EXPECT_EQ(reportWin(ana, beto, "0", "1000").status, 409);
    EXPECT_EQ(beto.balances()["coronas"], 900);
}

// The friend's game shows only the last invitation of each inviter, and may show it while other terms
// are on their way; the inviter may reconnect in between.
TEST_F(Matches, AnAcceptanceAnswersTheTermsThatItsInviterLastSentThatFriend) {
    const Layout friendly{};
    ana.whisper(beto, invitationText(ana, friendly));
    // Offers are kept apart by friend: the one to Cleo must not clear up, or be spoiled by, the
    // two different ones to Beto.
    ana.whisper(cleo, invitationText(ana, {.bet = 200}));
    ana.whisper(beto, invitationText(ana, {.bet = 1000}));
    beto.whisper(ana, startText("0"));
    wins(ana, beto, friendly);
    EXPECT_EQ(reportWin(ana, beto, "0", "1000").status, 409);
    EXPECT_EQ(reportWin(ana, beto, friendly).status, 409);

    cleo.whisper(ana, startText("0"));  // The offer to Cleo stands.
    wins(ana, cleo, friendly);
    EXPECT_EQ(reportWin(ana, cleo, "0", "200").status, 200);

    ana.whisper(beto, invitationText(ana, friendly));
    // Reconnecting must not wipe out the memory of the offer for 100. Otherwise the two for 1000
    // would look like the only terms, and Beto could lose 1000 after seeing 100 on his screen.
    ana.connect(server);
    ana.whisper(beto, invitationText(ana, {.bet = 1000}));
    ana.whisper(beto, invitationText(ana, {.bet = 1000}));  // Sent again, it is still not the only one.
    beto.whisper(ana, startText("0"));
    wins(ana, beto, friendly);
    EXPECT_EQ(reportWin(ana, beto, "0", "1000").status, 409);

    ana.whisper(beto, invitationText(ana, friendly));
    ana.whisper(beto, invitationText(ana, {.bet = 1000}));
    invites(ana, cleo, friendly);  // Nor does a match of the inviter's end the doubt.
    ana.whisper(beto, invitationText(ana, {.bet = 1000}));
    beto.whisper(ana, startText("0"));
    wins(ana, beto, friendly);
    EXPECT_EQ(reportWin(ana, beto, "0", "1000").status, 409);

    ana.whisper(beto, invitationText(ana, friendly));  // His answer ended it, and a call-off ends this one.
    // Once the call-off has removed the offer for 100, the next one for 200 stands alone, and
    // Beto's acceptance is clear.
    ana.whisper(beto, fmt::format("]codigo[notificarcancelacion]usuario[{}", ana.id));
    ana.whisper(beto, invitationText(ana, {.bet = 200}));
    beto.whisper(ana, startText("0"));
    wins(ana, beto, friendly);
    EXPECT_EQ(reportWin(ana, beto, "0", "200").status, 200);
    // Each lost one paid match for 200. The match that Ana began with Cleo in between had no last
    // tile and was not reported.
    EXPECT_EQ(beto.balances()["coronas"], 800);
    EXPECT_EQ(cleo.balances()["coronas"], 800);
}

// His game connects again, and invites again as before: whichever of the two the friend sees, it is the same.
TEST_F(Matches, AnInviterWhoReconnectsAndInvitesAsBeforeIsAnswered) {
    const Layout friendly{};
    ana.whisper(beto, invitationText(ana, friendly));
    // The offer belongs to the connection that sent it, so accepting it afterwards starts no
    // match, although the terms were never in doubt.
    ana.connect(server);
    beto.whisper(ana, startText("0"));
    wins(ana, beto, friendly);
    EXPECT_EQ(reportWin(ana, beto, friendly).status, 409) << "what he sent before he left begins nothing";

    ana.whisper(beto, invitationText(ana, friendly));
    ana.connect(server);
    // Repeating the same terms on the new connection gives Beto's answer something to accept. Had
    // the bet changed, the older offer would have made the answer doubtful.
    ana.whisper(beto, invitationText(ana, friendly));
    beto.whisper(ana, startText("0"));
    wins(ana, beto, friendly);
    EXPECT_EQ(reportWin(ana, beto, friendly).status, 200);
    EXPECT_EQ(beto.balances()["coronas"], 900);
}

TEST_F(Matches, OffersToMoreFriendsPushNoVoidOfferOut) {
    const Layout friendly{};
    ana.whisper(beto, invitationText(ana, friendly));
    ana.whisper(beto, invitationText(ana, {.bet = 1000}));
    std::deque<Member> others;
    // The loop runs kOffersEach + 1 times, one offer more than the limit, so that something has to
    // give way. Each friend gets a name of his own because each is registered as a new account.
    for (std::size_t other = 0; other <= Referee::kOffersEach; ++other) {
        Member& invited = others.emplace_back(server.httpPort(), fmt::format("Amigo {}", other));
        invited.connect(server);
        ana.whisper(invited, invitationText(ana, friendly));
    }
    // If the doubtful offers to Beto had been pushed out, this repeat would pass for a first and
    // only offer, and his acceptance would cost him 1000.
    ana.whisper(beto, invitationText(ana, {.bet = 1000}));
    beto.whisper(ana, startText("0"));
    wins(ana, beto, friendly);
    EXPECT_EQ(reportWin(ana, beto, "0", "1000").status, 409);

    others.back().whisper(ana, startText("0"));  // The newest offers stand.
    wins(ana, others.back(), friendly);
    EXPECT_EQ(reportWin(ana, others.back(), friendly).status, 200);
}

TEST_F(Matches, ARematchCountsForTheDealThatTheGameAnswered) {
    const Layout match = pair(100);
    deals(beto, ana, match);
    wins(beto, ana, match);
    ASSERT_EQ(reportWin(beto, ana, match).status, 200);

    ana.whisper(beto, rematchText(match.room));
    // The two deals leave in one send, so the second is there before Ana answers the first. It
    // lacks the other fields of a deal, and her answer must bind her to the complete one.
    beto.chat->send(fmt::format("TO\t{}\t{}\nTO\t{}\t]codigo[pasarmisdatos]idpartida[{}]apuesta[{}\n",
                                ana.chatId, dealText(beto, match), ana.chatId, match.matchId, kFortune));
    beto.chat->sync();
    ana.whisper(beto, answerText(ana));
    beto.whisper(ana, startText(match.matchId));
    wins(beto, ana, match);
    EXPECT_EQ(reportWin(beto, ana, match.matchId, kFortune).status, 409);
    EXPECT_EQ(reportWin(beto, ana, match).status, 200);
    // Ana lost 100 in the first match and 100 in the rematch; the attempt for the fortune took
    // nothing.
    EXPECT_EQ(ana.balances()["coronas"], 800);
}

TEST_F(Matches, AResultNeedsTheWinnersLastTileAndNoAbortUndoesIt) {
    const Layout friendly{};
    invites(ana, beto, friendly);
    EXPECT_EQ(reportWin(ana, beto, friendly).json()["error"], "that match has not been played to its end");
    // A last tile played in another room says nothing about this match, so the report remains
    // refused.
    wins(ana, beto, {.room = "otra-sala"});
    EXPECT_EQ(reportWin(ana, beto, friendly).status, 409);

    wins(ana, beto, friendly);
    // The abort comes after the last tile, when the match is already decided. Sent before it, the
    // same message would have called the match off.
    beto.whisper(ana, abortText(friendly.room));
    EXPECT_EQ(reportWin(ana, beto, friendly).status, 200);
}

TEST_F(Matches, TwoAccountsMakeNoCoinsWithoutPlaying) {
    for (int round = 0; round < 3; ++round) {
        invites(ana, beto, {});
        // The invitation is accepted but nobody plays a last tile. Repeating this shows that
        // matches left open do not add up to a payment either.
        EXPECT_EQ(reportWin(ana, beto, {}).status, 409);
    }
    EXPECT_EQ(ana.balances()["coronas"], 1000);
    EXPECT_EQ(beto.balances()["coronas"], 1000);
}

// The earlier generation's game reads from the first of its own separators on, and the current one from
// the first of its own: whatever stands before them is nothing to that game.
TEST_F(Matches, ALineGetsTheChecksOfWhatEitherGenerationReadsInIt) {
    const std::string unknownCode = "]codigo[x";
    ana.block(beto);
    // The leading code is unknown to the relay, but the earlier game would skip it and read the
    // invitation behind it. The block must therefore apply to that part as well.
    beto.whisper(ana, unknownCode + earlierInvitationText(beto, {}));
    EXPECT_THAT(ana.chat->sync(), testing::IsEmpty());

    search(ana);
    // A plain send is used here since the relay answers by closing the connection, and whisper
    // would wait for a reply on it.
    cleo.chat->send(
        fmt::format("TO\t{}\t{}\n", ana.chatId, unknownCode + earlierDealText(cleo, {.matchId = "7"})));
    EXPECT_THAT(cleo.chat->readUntilClosed(),
                testing::HasSubstr("REFUSED\tthat player waits for another deal"));
    EXPECT_THAT(ana.chat->sync(), testing::Each(testing::StartsWith("CLIENTS")));
}

// The current generation reads what is said in its room as it reads a whisper, and says nothing itself.
TEST_F(Matches, NoSignalOfTheCurrentGenerationIsSaidInARoom) {
    ana.block(beto);
    search(ana);
    for (Member* player : {&ana, &beto, &cleo}) player->chat->send("JOIN\tLobby\n");
    // Ana must be in the room before Beto speaks; otherwise her hearing nothing would prove
    // nothing.
    ana.chat->sync();
    for (const std::string& said : {invitationText(beto, {}), dealText(beto, {.matchId = "7"}),
                                    finalText("sala-1"), rematchText("sala-1")}) {
        // Each refusal closes his connection, so every message needs a new one.
        beto.connect(server);
        beto.chat->send("JOIN\tLobby\nSAY\t" + said + "\n");
        EXPECT_THAT(beto.chat->readUntilClosed(), testing::HasSubstr("REFUSED")) << said;
    }
    EXPECT_THAT(ana.chat->sync(), testing::Not(testing::Contains(testing::StartsWith("SAID"))));
}

TEST_F(Matches, ALineThatMeansSomethingInBothFormsIsRefused) {
    const Layout friendly{};
    // Each sample joins a message in one generation's form to one in the other's, in both orders.
    // Checking only one reading would let the other through unseen.
    for (const std::string& twofold : {earlierCodeText("iniciarpartida") + invitationText(cleo, friendly),
                                       earlierInvitationText(cleo, friendly) + "|x:" + finalText("sala-1"),
                                       surrenderText(cleo, "sala-1") + earlierCodeText("devuelvominombre")}) {
        cleo.connect(server);
        cleo.chat->send(fmt::format("TO\t{}\t{}\n", ana.chatId, twofold));
        EXPECT_THAT(cleo.chat->readUntilClosed(), testing::HasSubstr("REFUSED")) << twofold;
    }
    EXPECT_THAT(ana.chat->sync(), testing::Each(testing::StartsWith("CLIENTS")));
}

TEST_F(Matches, NobodyButTheFinderDealsToAPlayerWhoWaits) {
    search(ana);
    cleo.chat->send(fmt::format("TO\t{}\t{}\n", ana.chatId, dealText(cleo, {.matchId = "7"})));
    EXPECT_THAT(cleo.chat->readUntilClosed(),
                testing::HasSubstr("REFUSED\tthat player waits for another deal"));

    cleo.connect(server);
    const Json row = search(beto).json().at("data").at(0);
    const Layout match{.matchId = row.at("idpartida").dump(), .room = "sala-azar"};
    // Cleo now uses the real id of the match. That is not enough, because Ana waits for a deal
    // from Beto, who found her.
    cleo.chat->send(fmt::format("TO\t{}\t{}\n", ana.chatId, dealText(cleo, match)));
    EXPECT_THAT(cleo.chat->readUntilClosed(), testing::HasSubstr("REFUSED"));
    EXPECT_THAT(ana.chat->sync(), testing::Not(testing::Contains(testing::HasSubstr("pasarmisdatos"))));

    deals(beto, ana, match);
    // An open search of Ana's would be found here, as it has the same terms.
    EXPECT_FALSE(finds(beto));  // Neither search is left open.
    wins(ana, beto, match);
    EXPECT_EQ(reportWin(ana, beto, match).status, 200);
}

// ---- How an honest game wins without its last tile ----

TEST_F(Matches, AnOpponentWhoFallsSilentLosesOnceTheMatchHasCounted) {
    const Layout friendly{};
    invites(ana, beto, friendly);
    // Five answers are one too few for the match to count, so even ten seconds of silence give Ana
    // nothing.
    answersAlive(beto, ana, friendly, 5);
    server.advance(10s);
    EXPECT_EQ(reportWin(ana, beto, friendly).status, 409);  // The game calls it off.

    answersAlive(beto, ana, friendly, 1);
    // The sixth answer makes the match count and starts the silence anew. Three seconds are still
    // too short; the fourth decides for Ana, and a report by the silent player is refused.
    server.advance(3s);
    EXPECT_EQ(reportWin(ana, beto, friendly).status, 409);
    server.advance(1s);
    EXPECT_EQ(reportWin(beto, ana, friendly).status, 409);
    EXPECT_EQ(reportWin(ana, beto, friendly).status, 200);
}

TEST_F(Matches, AnOpponentWhoLeavesOrGivesUpLoses) {
    const Layout friendly{};
    invites(ana, beto, friendly);
    beto.whisper(ana, surrenderText(beto, friendly.room));
    EXPECT_EQ(reportWin(beto, ana, friendly).status, 409);
    EXPECT_EQ(reportWin(ana, beto, friendly).status, 200);

    invites(cleo, beto, friendly);
    answersAlive(beto, cleo, friendly, 6);
    // Reads away the lines already waiting for Ana, so that the next one she gets is the count
    // after Beto has left. That count shows the server knows of his departure before Cleo reports.
    ana.chat->sync();
    beto.chat.reset();
    ASSERT_THAT(ana.chat->readLine().value(), testing::StartsWith("CLIENTS\t2"));
    EXPECT_EQ(reportWin(cleo, beto, friendly).status, 200);
}

TEST_F(Matches, AWordComesFromTheListThatWasAskedFor) {
    const Json row = ana.call("/getpalabra.php", {{"categoria", "5"}}).json()["data"][0];
    const common::Palabras words(common::resourceDir() / "words");
    // The word is looked up in the same resource lists under the same number, 5. Word and hint
    // must match as a pair; a word from another list would fail.
    EXPECT_THAT(words.lista(5), testing::Contains(common::EntradaPalabra{row["palabra"], row["pista"]}));
    EXPECT_EQ(ana.call("/getpalabra.php", {{"categoria", "10"}}).json()["existe"], false);
}

}  // namespace
}  // namespace server::test
