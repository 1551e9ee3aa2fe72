/*
 * Plays the online lobby through a simulated player and scripted web replies, checking the coins,
 * the bet, the friends and what happens offline. Each test scripts its replies first and then
 * calls open(), directly or through openWith(), because the lobby is built there and gets one
 * second to settle. The lobby's four callbacks only raise counters or keep the challenged id, so a
 * test tells what was started from those fields and the rest from the text on the screen.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "online/M/antesala.hpp"
#include "online/M/lobbymultijugador.hpp"
#include "online/lista_de_amigos.hpp"
#include "support/player.hpp"

namespace online {
namespace {

using nlohmann::json;

class LobbyTest : public testing::Test {
protected:
    LobbyTest() {
        player.wait(7s);
        player.web.answer("fecha.php", "");
    }

    void open() {
        app.cierraPantallas({});
        lobbymultijugador::nuevo(
            app, app.stage,
            {.CONECTA = [this] { ++connections; },
             .CIERRA = [this] { ++closings; },
             .buscapartida = [this] { ++searches; },
             .JuegaConAmigo = [this](const auto& amigo) { challenged = amigo.idlogueo; }});
        player.wait(1s);
    }

    // Friends get the ids 101 up to 100 + friends, so 7 of them end at 107, and none gives an
    // empty list. The coins travel as text but the games won and lost as numbers, and the lobby
    // has to take both.
    void openWith(std::int64_t coins, int friends = 0) {
        json rows = json::array();
        for (int i = 1; i <= friends; ++i)
            rows.push_back({{"idlogueo", std::to_string(100 + i)}, {"nombre", "Amigo"}});
        const json mine = {
            {"coronas", std::to_string(coins)}, {"ganados", 2}, {"perdidos", 3}, {"idjugador", 44}};
        player.web.answer("amigosonline.php", json{{"midata", {mine}}, {"data", rows}}.dump());
        open();
    }

    // The bet is one picture whose right side raises it and whose left side lowers it:
    // stepBet(-20) taps twenty times, 40 to the left of its middle. Zero steps tap nothing.
    void stepBet(int steps) {
        const Vec middle = player.find("btnapuesta.png").bounds.centre();
        for (int i = 0; i < std::abs(steps); ++i) player.tap(middle + Vec{steps > 0 ? 40 : -40, 0});
    }

    support::Player player{{.record = R"({"bienvenida":true,"checkedYoutube":true,"idusuario":"1"})"}};
    // Refers into player, which therefore has to be declared before it.
    App& app = player.app();
    int connections = 0;
    int searches = 0;
    int closings = 0;
    std::string challenged;
};

TEST_F(LobbyTest, TheServersNumbersReplaceTheRecordsAndLowerTheBet) {
    app.Game.apuestaseleccionada = 4;
    openWith(1500);
    EXPECT_EQ(connections, 1);
    EXPECT_EQ(app.Game.coronas, 1500);
    EXPECT_EQ(app.Game.perdidos, 3);
    EXPECT_TRUE(player.sees("1,000"));
    EXPECT_TRUE(player.sees("0 CONECTADOS"));
    EXPECT_TRUE(player.seesPart("Estamos Procesando"));

    // Twenty steps up and twenty down would lead back to 1,000 if nothing stopped them. Ending at
    // 100 shows that the bet halts at both ends, and the coins held do not limit what can be
    // shown.
    stepBet(20);
    EXPECT_TRUE(player.sees("1 BILLÓN"));
    stepBet(-20);
    EXPECT_TRUE(player.sees("100"));
    open();
    EXPECT_TRUE(player.sees("ID JUGADOR: #0012445000"));
}

TEST_F(LobbyTest, NothingStartsWithoutTheCoinsForTheBet) {
    // No coins at all and too few for the lowest bet, 100, bring different boxes. Each is tried
    // with the search and with a friend's tile, which is why one friend is listed. The box has to
    // be closed before the next button can be pressed.
    for (const auto& [coins, box] : {std::pair{0, "Sin Coronas"}, {50, "Apuesta muy Alta!"}}) {
        openWith(coins, 1);
        for (const char* button : {"JUGAR AHORA!", "botones/25.png"}) {
            player.press(button);
            player.waitFor(box);
            player.waitAndPress("Entendido");
        }
    }
    EXPECT_EQ(searches, 0);
    EXPECT_EQ(challenged, "");
}

TEST_F(LobbyTest, ASecondPressStartsNoSecondSearch) {
    // Exactly the lowest bet, so having just enough coins must do.
    openWith(100);
    player.press("JUGAR AHORA!");
    player.press("JUGAR AHORA!");
    player.wait(100ms);
    EXPECT_EQ(searches, 1);
}

TEST_F(LobbyTest, ATileChallengesItsOwnFriendAndTheListOutlastsAnEmptyReply) {
    openWith(100, 7);
    player.press("botones/25.png");
    EXPECT_EQ(challenged, "107");
    EXPECT_FALSE(player.sees("JUGAR AHORA!"));

    // The empty reply changes what the lobby shows but not the friends known from the reply before
    // it: 103 is still a friend, and all seven are still notified.
    openWith(100, 0);
    EXPECT_TRUE(player.sees("¡SIN AMIGOS PARA RETAR!"));
    EXPECT_TRUE(verificaAmistad(app, "103"));
    avisaALosAmigos(app);
    EXPECT_EQ(player.web.last("notificaciones.php").param("hacia"), "101,102,103,104,105,106,107");
}

TEST_F(LobbyTest, OfflineItSaysSoAndStaysUsable) {
    // Takes the place of the answer given in the constructor, so it has to come before open().
    player.web.fail("fecha.php");
    open();
    player.press("Entendido");
    EXPECT_TRUE(player.seesPart("Debes tener conexión para retar"));
    EXPECT_FALSE(player.sees("JUGAR AHORA!"));

    player.press("Ver Reglas");
    EXPECT_TRUE(player.sees("¿Cómo Se Juega?"));
    // Going to the rules and back brings up the play button, which was not there at first.
    // Pressing it must end in a message and start nothing.
    player.press("   Juega\nEn Línea");
    player.press("JUGAR AHORA!");
    player.waitForPart("Verifica e intenta nuevamente.");
    EXPECT_EQ(connections + searches, 0);
}

TEST_F(LobbyTest, TheWaitingRoomsTipsGoRound) {
    // The number moves on as the room is built and runs from 1 to 10: 9 gives 10, and 10 goes back
    // to 1. Zero comes only before the first tip.
    for (const auto& [last, next] : {std::pair{0, 1}, {9, 10}, {10, 1}}) {
        app.Game.infoantesala = last;
        antesala::nuevo(app, app.stage, {});
        EXPECT_EQ(app.Game.infoantesala, next);
    }
}

// Above the close tab, and below what shows of it over the panel's paper; on a wider screen, to its right.
TEST_F(LobbyTest, TheCloseTabIsReachedFromJustBesideIt) {
    openWith(1000);
    Bounds tab = player.find("botones/pestana0.png").bounds;
    // The tab's lower part lies under the panel, so its bounds are cut where the line begins.
    // Three units below that is already over the paper.
    tab.bottom = player.find("botones/linea.png").bounds.top;
    const Vec centre = tab.centre();
    for (const Vec at :
         {Vec{centre.x, tab.top - 3}, Vec{centre.x, tab.bottom + 3}, Vec{tab.right + 3, centre.y}}) {
        if (at.x >= app.W) continue;
        // Read before the lobby is reopened, so the check also shows that replacing an open lobby
        // does not count as closing it.
        const int before = closings;
        open();
        player.tap(at);
        player.wait(1s);
        EXPECT_EQ(closings, before + 1) << at.x << ", " << at.y;
    }
}

}  // namespace
}  // namespace online
