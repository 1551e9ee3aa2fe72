#include <fmt/core.h>

#include "common/palabras.hpp"
#include "common/resources.hpp"
#include "server/member.hpp"

namespace server::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

struct Matches : ThreePlayers {
    Matches() { connectAll(); }

    static Reply search(const Member& member, const std::string& bet = "100",
                        const std::string& category = "100") {
        return member.call("versus/partidamanager.php", {{"idjugador", member.id},
                                                         {"jugadoridmultiplayer", member.chatId},
                                                         {"categoria", category},
                                                         {"apuesta", bet}});
    }
    static bool finds(const Member& member, const std::string& bet = "100",
                      const std::string& category = "100") {
        return search(member, bet, category).json().at("existe");
    }
    static Reply reportWin(const Member& winner, const Member& loser, const std::string& match,
                           const std::string& bet) {
        return winner.call(
            "versus/updateresultado.php",
            {{"idjugador1", winner.id}, {"idjugador2", loser.id}, {"idpartida", match}, {"apuesta", bet}});
    }

    // Returns the match id; Beto is the finder.
    std::string pair(const std::string& bet, const std::string& category = "100") {
        search(ana, bet, category);
        return search(beto, bet, category).json().at("data").at(0).at("idpartida").dump();
    }
    void betoDeals(const std::string& match, const std::string& bet) {
        beto.whisper(ana,
                     fmt::format("]apuesta[{}]codigo[pasarmisdatos]idpartida[{}]pista[a|b:c", bet, match));
        ana.whisper(beto, "]codigo[devuelvomisdatos");
        beto.whisper(ana, "]codigo[iniciarpartida]roompartida[" + match);
    }
    void anaInvites(const std::string& bet) {
        ana.whisper(beto, "]codigo[invitacionajuego]idpartida[0]apuesta[" + bet);
    }
    void betoAccepts() { beto.whisper(ana, "]codigo[iniciarpartida]roompartida[0"); }
};

TEST_F(Matches, OnlyEqualSearchesOfTwoPlayersMeet) {
    EXPECT_FALSE(finds(ana));
    EXPECT_FALSE(finds(ana));
    EXPECT_FALSE(finds(beto, "200"));
    EXPECT_FALSE(finds(beto, "100", "3"));

    const Json row = search(cleo).json()["data"][0];
    EXPECT_EQ(row["idjugador1"], ana.id);
    EXPECT_EQ(row["jugadoridmultiplayer"], ana.chatId);
    EXPECT_FALSE(finds(beto));
}

TEST_F(Matches, ABlockKeepsPlayersApartEvenAfterARestart) {
    ana.block(beto);
    server.stop();
    server.start();
    connectAll();
    EXPECT_FALSE(finds(ana));
    EXPECT_FALSE(finds(beto));
    EXPECT_FALSE(finds(ana));

    beto.whisper(ana, "]codigo[invitacionajuego]apuesta[100");
    EXPECT_THAT(ana.chat->sync(), testing::IsEmpty());
}

TEST_F(Matches, ASearchEndsWithItsWithdrawalOrItsConnection) {
    search(ana);
    ana.call("versus/purgepartida.php", {{"idjugador", ana.id}});
    EXPECT_FALSE(finds(beto));

    beto.chat.reset();
    ASSERT_THAT(cleo.chat->readLine().value(), testing::StartsWith("CLIENTS\t2"));
    EXPECT_FALSE(finds(cleo));
    EXPECT_EQ(search(beto).status, 409);
}

TEST_F(Matches, ASearchMustBeAffordableAndWellFormed) {
    EXPECT_EQ(search(ana, "1001").status, 409);
    EXPECT_EQ(search(ana, "-5").status, 400);
    EXPECT_EQ(search(ana, "100", "11").status, 400);
}

TEST_F(Matches, AResultCountsOnceForTheBetThatWasDealt) {
    const std::string match = pair("300");
    betoDeals(match, "300");

    EXPECT_EQ(reportWin(cleo, beto, match, "300").status, 409);
    EXPECT_EQ(reportWin(ana, beto, match, "900").status, 409);
    EXPECT_EQ(reportWin(ana, beto, match, "300").json()["afectados"], 0);
    EXPECT_EQ(reportWin(ana, beto, match, "300").status, 409);
    EXPECT_EQ(reportWin(beto, ana, match, "300").status, 409);  // After a cut, both report a win.

    EXPECT_EQ(ana.balances()["coronas"], 1300);
    EXPECT_EQ(beto.balances()["coronas"], 700);
    EXPECT_EQ(ana.call("versus/getganadosyperdidos.php", {{"id1", ana.id}, {"id2", beto.id}}).json()["data"],
              Json::parse(R"([{"ganados":1,"perdidos":0},{"ganados":0,"perdidos":1}])"));
}

TEST_F(Matches, AGamesAutomaticAnswerToAnUnaskedDealIsNoConsent) {
    betoDeals("1", "100");
    EXPECT_EQ(reportWin(beto, ana, "1", "100").status, 409);

    const std::string match = pair("100");
    betoDeals(match, "1000");
    EXPECT_EQ(reportWin(beto, ana, match, "1000").status, 409);
}

TEST_F(Matches, ARematchKeepsItsIdAndNeedsTheOpponentToAskForIt) {
    const std::string match = pair("100");
    betoDeals(match, "100");
    reportWin(beto, ana, match, "100");

    beto.whisper(ana, "]nubecita[true]revancha[true");
    betoDeals(match, "100");
    EXPECT_EQ(reportWin(beto, ana, match, "100").status, 409);

    ana.whisper(beto, "]nubecita[true]revancha[true");
    betoDeals(match, "200");
    EXPECT_EQ(reportWin(beto, ana, match, "200").status, 200);
    EXPECT_EQ(beto.balances()["coronas"], 1300);
}

TEST_F(Matches, AnInvitationCountsOnlyWhileAcceptedAndNotCalledOff) {
    anaInvites("100");
    EXPECT_EQ(reportWin(ana, beto, "0", "100").status, 409);

    ana.whisper(beto, "]codigo[notificarcancelacion");
    betoAccepts();
    EXPECT_EQ(reportWin(ana, beto, "0", "100").status, 409);

    anaInvites("100");
    betoAccepts();
    beto.whisper(ana, "]codigo[muerto]abortada[true");
    EXPECT_EQ(reportWin(ana, beto, "0", "100").status, 409);

    anaInvites("900]apuesta[500[100");  // The game shows this as 100.
    betoAccepts();
    EXPECT_EQ(reportWin(ana, beto, "0", "100").status, 200);
}

TEST_F(Matches, TheWinnerTakesNoMoreThanTheLoserHasAndTheLoserIsToppedUp) {
    anaInvites("5000");
    betoAccepts();
    EXPECT_EQ(reportWin(ana, beto, "0", "5000").json()["afectados"], 1);
    EXPECT_EQ(ana.balances()["coronas"], 2000);
    EXPECT_EQ(beto.balances()["coronas"], 100);
}

TEST_F(Matches, TheEarlierGenerationPlaysForNothing) {
    const std::string match = pair("", "10");
    beto.whisper(ana, "|codigo:pasarmisdatos|idpartida:" + match);
    ana.whisper(beto, "|codigo:devuelvomisdatos");
    EXPECT_EQ(reportWin(ana, beto, match, "").status, 200);

    ana.whisper(beto, "|nombre:Ana|codigo:invitacionajuego");
    beto.whisper(ana, "|codigo:devuelvominombre");
    EXPECT_EQ(reportWin(ana, beto, "", "").status, 200);
    EXPECT_EQ(ana.balances()["ganados"], 2);
    EXPECT_EQ(ana.balances()["coronas"], 1000);
}

TEST_F(Matches, MonthlyWinsStartAgainEachMonth) {
    const auto wins = [this] {
        const common::Query query{{"idlogueo", ana.id}, {"tipo", "victoriasmensual"}, {"modo", "global"}};
        return column(ana.call("getnewleaderboard.php", query).json()["leaderboard"], "victoriasmensual");
    };
    anaInvites("100");
    betoAccepts();
    reportWin(beto, ana, "0", "100");
    EXPECT_THAT(wins(), ElementsAre(1, 0, 0));
    server.advance(22 * 24h);
    EXPECT_THAT(wins(), ElementsAre(0, 0, 0));
}

TEST_F(Matches, AWordComesFromTheListThatWasAskedFor) {
    const Json row = ana.call("/getpalabra.php", {{"categoria", "5"}}).json()["data"][0];
    const common::Palabras words(common::resourceDir() / "words");
    EXPECT_THAT(words.lista(5), testing::Contains(common::EntradaPalabra{row["palabra"], row["pista"]}));
    EXPECT_EQ(ana.call("/getpalabra.php", {{"categoria", "10"}}).json()["existe"], false);
}

}  // namespace
}  // namespace server::test
