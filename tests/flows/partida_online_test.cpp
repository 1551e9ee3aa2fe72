// Two whole games play each other through the real server.
#include <gmock/gmock.h>

#include "shell/app.hpp"
#include "support/duelist.hpp"

namespace {

using namespace std::chrono_literals;
using support::Duelist;
using support::Standing;

constexpr Standing kUntouched{};
// A match at the bet of 100 moves 100 coins from loser to winner, which gives 1100 and 900. Fields
// left out keep the defaults of Standing.
constexpr Standing kWonOnce{.coins = 1100, .wins = 1};
constexpr Standing kLostOnce{.coins = 900, .losses = 1};
constexpr const char* kInvitation = "Ana, TE HA INVITADO A JUGAR!";

class OnlineMatch : public testing::Test {
protected:
    // Every test begins with the two as friends and both in the lobby.
    OnlineMatch() {
        ana.keepPaceWith(beto);
        ana.befriend(beto);
        beto.enterLobby();
        ana.enterLobby();
    }

    // Beto waits, so Ana finds him and deals.
    void meetAtRandom() {
        beto.press("JUGAR AHORA!");
        beto.waitFor("Esperando al Oponente");
        ana.press("JUGAR AHORA!");
        awaitCards(beto);
    }

    void invite() {
        ana.waitAndPress("botones/25.png");
        beto.waitFor(kInvitation);
        beto.wait(700ms);
    }

    // Pass the player who did not deal. The deal is read from the newest message with this mark
    // that reached him, and back() needs at least one such message.
    void awaitCards(const Duelist& dealtTo) {
        for (Duelist* player : both) player->waitFor("¡PREPÁRATE!");
        deal = common::recibepaquete(dealtTo.received("]palabra[").back());
    }

    void awaitBoards() {
        starter().waitFor("JUEGA");
        second().waitFor("ESPERA");
    }

    // The deal names the starter by id, so this is valid only after awaitCards, and the answer can
    // change with each new deal.
    Duelist& starter() { return deal.texto("turno") == ana.id() ? ana : beto; }
    Duelist& second() { return rival(starter()); }
    // Players are told apart by address; whoever is not Ana has Ana as rival.
    Duelist& rival(const Duelist& player) { return &player == &ana ? beto : ana; }

    // From the cards to both result screens' buttons.
    void playOut(Duelist& winner) {
        awaitBoards();
        // The starter has to miss on purpose to hand over the turn when the other one is meant to
        // win.
        if (&winner != &starter()) starter().miss(deal.texto("palabra"));
        winner.waitFor("JUEGA");
        winner.solve(deal.texto("palabra"));
        for (Duelist* player : both) player->waitFor("REVANCHA");
        ana.wait(3s);
        for (Duelist* player : both) dismissLevelUp(*player);
    }

    static void dismissLevelUp(Duelist& player) {
        // Several notices can come one after another, so it taps until neither text is left.
        while (player.seesPart("Subiste") || player.seesPart("Desbloqueado")) {
            player.tap({160, 5});
            player.wait(2s);
        }
    }

    // The game's own record and the server's are compared with the same standing, so a result that
    // only one of them booked fails.
    static void expectInLobby(Duelist& player, const Standing& standing) {
        player.waitFor("JUGAR AHORA!");
        player.wait(2s);
        EXPECT_EQ(player.standing(), standing) << player.app().Game.nombre;
        EXPECT_EQ(player.standingAtTheServer(), standing) << player.app().Game.nombre;
    }

    // The order matters: the players are built from the server, and the array takes the addresses
    // of both players.
    server::LocalServer server;
    Duelist ana{server, "Ana", {.seed = 1}};
    Duelist beto{server, "Beto", {.seed = 2}};
    const std::array<Duelist*, 2> both{&ana, &beto};
    common::Paquete deal;
};

TEST_F(OnlineMatch, RandomMatchAndItsRematchAreSettledAlikeEverywhere) {
    EXPECT_TRUE(beto.sees("2 CONECTADOS"));
    meetAtRandom();
    playOut(ana);
    EXPECT_EQ(ana.standing(), kWonOnce);
    EXPECT_EQ(beto.standing(), kLostOnce);

    // The one who asks first deals, and not for the higher bet that his lobby has by now.
    const common::Paquete first = deal;
    // Only Beto's selection changes; the rematch still has to carry the bet of the first deal.
    beto.app().Game.apuestaseleccionada = 2;
    beto.press("REVANCHA");
    ana.waitFor("Revancha?");
    ana.press("REVANCHA");
    // Beto asked first and deals, so the deal is read from what Ana received.
    awaitCards(ana);
    for (const char* key : {"apuesta", "idpartida", "roompartida"})
        EXPECT_EQ(deal.texto(key), first.texto(key)) << key;
    // The other player begins the rematch.
    EXPECT_NE(deal.texto("turno"), first.texto("turno"));
    EXPECT_EQ(deal.entero("perdidos"), 1);

    playOut(ana);
    ana.press("LOBBY");
    beto.waitFor("Me Fui!");
    EXPECT_FALSE(beto.sees("REVANCHA"));
    beto.press("LOBBY");
    // Two wins at 100 each lead from 1000 to 1200; a rematch at another bet would not give this
    // sum.
    expectInLobby(ana, {.coins = 1200, .wins = 2});
    expectInLobby(beto, {.coins = 800, .losses = 2});
}

TEST_F(OnlineMatch, RematchAskedByBothAtOnceIsDealtOnlyByTheLowerId) {
    meetAtRandom();
    playOut(beto);
    // The first match left messages of the same kinds, which would spoil the check on what the
    // dealer received.
    for (Duelist* player : both) player->forgetReceived();
    for (Duelist* player : both) player->press("REVANCHA");
    // The ids are compared as numbers, because as text "10" would come before "9".
    Duelist& dealer = std::stoll(ana.id()) < std::stoll(beto.id()) ? ana : beto;
    awaitCards(rival(dealer));
    EXPECT_THAT(dealer.received("pasarmisdatos"), testing::IsEmpty());

    playOut(ana);
    for (Duelist* player : both) player->press("LOBBY");
    // One win and one loss at the same bet cancel out, so the coins are back at the default.
    for (Duelist* player : both) expectInLobby(*player, {.wins = 1, .losses = 1});
}

TEST_F(OnlineMatch, AgreeingToARematchWithAPlayerWhoHasVanishedLeadsToTheLobby) {
    meetAtRandom();
    playOut(beto);
    ana.press("REVANCHA");
    beto.waitFor("Revancha?");
    // Ana disappears after her request has arrived and before Beto agrees, so nobody is left to
    // deal.
    ana.restartAfterCrash();
    beto.press("REVANCHA");
    expectInLobby(beto, kWonOnce);
}

// The server keeps a blocked player's deal back, but not his keep-alive.
TEST_F(OnlineMatch, AgreeingToARematchThatIsNeverDealtLeadsToTheLobby) {
    meetAtRandom();
    playOut(beto);
    // The callback is empty because the test does not use its answer.
    beto.app().servermanager.BloqueaUsuario(ana.id(), true, [](bool) {});
    ana.press("REVANCHA");
    beto.waitFor("Revancha?");
    beto.press("REVANCHA");
    expectInLobby(beto, kWonOnce);
}

TEST_F(OnlineMatch, TurnPassesAfterTwentySecondsAndSurrenderLoses) {
    meetAtRandom();
    awaitBoards();
    ana.wait(18s);
    EXPECT_TRUE(starter().sees("JUEGA"));
    // 18 and 3 seconds make 21, so the two checks lie on either side of the twenty-second limit.
    ana.wait(3s);
    EXPECT_TRUE(starter().sees("ESPERA"));
    EXPECT_TRUE(second().sees("JUEGA"));

    beto.press("botones/20.png");
    beto.waitAndPress("Si, Me Rindo");
    ana.waitForPart("Ganaste la Partida por Abandono");
    ana.waitAndPress("Entendido!");
    expectInLobby(ana, kWonOnce);
    expectInLobby(beto, kLostOnce);
}

TEST_F(OnlineMatch, CutDuringTheCardAbortsTheMatch) {
    meetAtRandom();
    // Short enough that the cards are still up and the boards have not come, so the match ends
    // with no win, loss or coins booked.
    ana.wait(2s);
    beto.platform().chat->disconnect();
    for (Duelist* player : both) player->waitFor("PARTIDA ABORTADA!");
    for (Duelist* player : both) player->waitAndPress("Entendido!");
    for (Duelist* player : both) expectInLobby(*player, kUntouched);

    // The lobby has connected him again.
    meetAtRandom();
    awaitBoards();
}

TEST_F(OnlineMatch, VanishingInMidMatchLosesByAbandonment) {
    meetAtRandom();
    awaitBoards();
    beto.restart();
    // The win must not come at 4.5 seconds but must be there at 6.5, so a short break is not taken
    // for an abandonment.
    ana.wait(4500ms);
    EXPECT_FALSE(ana.sees("VICTORIA"));
    ana.wait(2s);
    EXPECT_TRUE(ana.sees("VICTORIA"));
    ana.waitAndPress("Entendido!");
    expectInLobby(ana, kWonOnce);

    // Beto finds his loss on coming back, although his game was not running when the match was
    // settled.
    beto.enterLobby();
    expectInLobby(beto, kLostOnce);
}

TEST_F(OnlineMatch, InvitationIsDeclinedCancelledAndAccepted) {
    invite();
    EXPECT_TRUE(ana.sees("Oponente Recibió la Invitación!"));
    EXPECT_TRUE(beto.seesPart("La Apuesta es de 100 Coronas y la categoría es "));
    beto.press("Ahora No");
    ana.waitFor("No Puedo!");
    expectInLobby(ana, kUntouched);

    // The same friend can be invited again at once after declining.
    invite();
    ana.press("CANCELAR");
    ana.wait(300ms);
    EXPECT_FALSE(beto.sees(kInvitation));
    expectInLobby(ana, kUntouched);

    // Accepting withdraws the search that Beto has open.
    beto.press("JUGAR AHORA!");
    beto.waitFor("Esperando al Oponente");
    invite();
    beto.press("Entrar");
    awaitCards(beto);
    playOut(beto);
    // The open search is withdrawn exactly once, not again when the match starts.
    EXPECT_EQ(beto.timesLogged("purgado con exito"), 1);
    for (Duelist* player : both) player->press("LOBBY");
    expectInLobby(ana, kLostOnce);
    expectInLobby(beto, kWonOnce);
}

TEST_F(OnlineMatch, InvitationOfASilencedOrTooRichFriendComesToNothing) {
    // The silence is set in Beto's own record, while Ana's game just waits and then says that he
    // could not be told.
    beto.app().Game.usuariossilenciados[ana.id()] = true;
    ana.press("botones/25.png");
    ana.waitFor("Esperando a Beto");
    ana.waitFor("No pudimos notificar a tu amigo...");
    EXPECT_FALSE(beto.sees(kInvitation));
    ana.press("CANCELAR");

    beto.app().Game.usuariossilenciados.clear();
    // One coin short of the bet of 100.
    beto.app().Game.coronas = 99;
    invite();
    beto.press("Entrar");
    EXPECT_TRUE(beto.sees("CORONAS INSUFICIENTES"));
    ana.waitFor("No Puedo!");
}

TEST_F(OnlineMatch, InvitationAcceptedOnAnotherScreenClosesItAndLeavesAWorkingMenu) {
    beto.press("botones/09.png");
    beto.wait(1s);
    beto.press("botones/12.png");
    beto.wait(2s);
    // The last text of the shop serves as its mark: it must be gone once the cards are dealt and
    // must appear again when the shop is reopened.
    const std::vector<std::string> shop = beto.texts();
    invite();
    beto.press("Entrar");
    awaitCards(beto);
    EXPECT_FALSE(beto.sees(shop.back()));

    playOut(ana);
    beto.press("LOBBY");
    expectInLobby(beto, kLostOnce);
    beto.press("botones/09.png");
    beto.wait(1s);
    // A second copy would mean that the menu had been stacked on the one left behind.
    EXPECT_EQ(beto.count("modosolitario.png"), 1);
    beto.press("botones/12.png");
    beto.waitFor(shop.back());
}

TEST_F(OnlineMatch, InvitationAcceptedInASoloRoundEndsTheRoundForGood) {
    // Goes from the lobby through the menu into a round; the Q key shows that the keyboard is up.
    // It runs again at the end to show that a new round can still start.
    const auto startRound = [this] {
        beto.waitAndPress("botones/09.png");
        beto.wait(1s);
        beto.press("modosolitario.png");
        beto.wait(1600ms);
        beto.press("Diccionario Dominicano");
        beto.waitFor("Q");
    };
    startRound();
    invite();
    beto.press("Entrar");
    awaitCards(beto);
    beto.wait(5s);
    EXPECT_FALSE(beto.sees("Q"));
    // Beto's match screen must hold as many texts as Ana's, so nothing of the abandoned round is
    // left on it.
    EXPECT_EQ(beto.texts().size(), ana.texts().size());

    playOut(beto);
    beto.press("LOBBY");
    expectInLobby(beto, kWonOnce);
    startRound();
}

TEST_F(OnlineMatch, LeavingAMatchForAnInvitationSurrendersIt) {
    Duelist cris(server, "Cris", {.seed = 3});
    // Ana already keeps pace with Beto, so this ties in the third game as well.
    cris.keepPaceWith(ana);
    cris.befriend(beto);
    cris.enterLobby();
    meetAtRandom();
    awaitBoards();

    cris.press("botones/25.png");
    beto.waitAndPress("Entrar");
    beto.waitAndPress("SI, me voy!");
    cris.waitFor("¡PREPÁRATE!");
    EXPECT_TRUE(beto.sees("Cris"));
    // Ana gets the win by abandonment as soon as Beto confirms that he is leaving.
    ana.waitAndPress("Entendido!");
    expectInLobby(ana, kWonOnce);
    // Either text will do, since the test does not fix who begins.
    cris.waitUntil([&] { return cris.sees("JUEGA") || cris.sees("ESPERA"); });
}

}  // namespace
