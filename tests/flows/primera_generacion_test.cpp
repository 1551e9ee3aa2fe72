// Two games of the earliest online generation against the real server: the room service, the matchmaking
// and the moves that reach the opponent as pushes.
#include <array>
#include <functional>
#include <string_view>

#include <gtest/gtest.h>

#include "pilot/errands.hpp"
#include "shell/app.hpp"
#include "support/subscriber.hpp"

namespace {

using namespace std::chrono_literals;
using support::Subscriber;

constexpr const char* kEspera = "Esperando a que tu oponente acepte la partida";

// Signed in, and started again once the device has its push token, which a game reads at its start.
struct Jugador : Subscriber {
    Jugador(const server::LocalServer& servidor, const std::string& nombre) : Subscriber(servidor, nombre) {
        waitUntil([this] { return !platform().push->token().empty(); });
        restart();
        wait(pilot::kCredits);
    }
};

struct PrimeraGeneracion : testing::Test {
    PrimeraGeneracion() { ana.keepPaceWith(beto); }

    void empiezan() {
        for (Jugador* jugador : {&ana, &beto}) jugador->waitFor("¡PREPARATE!");
        EXPECT_TRUE(ana.sees("Beto"));
        EXPECT_TRUE(beto.sees("Ana"));
        for (Jugador* jugador : {&ana, &beto}) jugador->waitFor("pista0.png");
        ana.wait(2s);
        ASSERT_NE(bool(ana.sees("ESPERA")), bool(beto.sees("ESPERA"))) << "one of them begins";
    }

    // Each tries the keys in turn until the word is out. Gives the winner and the loser.
    std::pair<Jugador&, Jugador&> jueganHastaElFinal() {
        constexpr std::string_view kTeclas = "AEOIRNSLTCUMDPBGVHFZJYQXKW";
        std::array<std::size_t, 2> usadas{};
        for (int jugada = 0; jugada < 80; ++jugada) {
            const bool juegaAna = !ana.sees("ESPERA");
            Jugador& jugador = juegaAna ? ana : beto;
            jugador.press({kTeclas.at(usadas[juegaAna]++)});
            jugador.wait(900ms);
            if (jugador.sees("GANADOR")) return {jugador, juegaAna ? beto : ana};
        }
        ADD_FAILURE() << "the match did not end";
        return {ana, beto};
    }

    void terminan() {
        const auto [gana, pierde] = jueganHastaElFinal();
        pierde.waitFor("PERDISTE");
        EXPECT_FALSE(pierde.sees("GANADOR"));
        EXPECT_TRUE(gana.sees("Jugar Revancha?"));
    }

    server::LocalServer servidor;
    Jugador ana{servidor, "Ana"};
    Jugador beto{servidor, "Beto"};
};

TEST_F(PrimeraGeneracion, TwoGamesMeetPlayToTheLastTileAskForARematchAndMayLeaveWithTheBackKey) {
    ana.open("lobby");
    ana.waitFor("Buscando al Oponente");
    ana.wait(1s);
    EXPECT_TRUE(ana.sees("Esperando otro jugador"));
    beto.open("lobby");
    ASSERT_NO_FATAL_FAILURE(empiezan());
    terminan();

    ana.press("Jugar Revancha?");
    ana.waitFor(kEspera);
    beto.press("Jugar Revancha?");
    ASSERT_NO_FATAL_FAILURE(empiezan());
    terminan();

    ana.press("Jugar Revancha?");
    beto.press("Jugar Revancha?");
    ASSERT_NO_FATAL_FAILURE(empiezan());
    Jugador& espera = ana.sees("ESPERA") ? ana : beto;
    Jugador& juega = ana.sees("ESPERA") ? beto : ana;
    juega.back();
    juega.waitFor("Oponente Aleatorio");
    EXPECT_TRUE(juega.sees("Bienvenido al Multiplayer"));
    espera.wait(2s);
    EXPECT_TRUE(espera.sees("ESPERA")) << "no move can come now";
    espera.back();
    espera.waitFor("Oponente Aleatorio");
}

// A friend in this generation's lobby is online and can be challenged; an opponent who goes gives the match.
TEST_F(PrimeraGeneracion, AFriendInTheLobbyIsOnlineTakesAChallengeAndWinsWhenTheOtherGoes) {
    constexpr const char* kAbandono = "Ganaste la Partida por Abandono";
    ana.befriend(beto);

    // Ana closes her lobby while she waits, so Beto's search does not find her.
    ana.open("lobby");
    ana.waitFor("Buscando al Oponente");
    ana.press("btncerrar.png");
    ana.waitAndPress("btncerrar.png");
    ana.waitFor("modosolitario.png");
    beto.open("lobby");
    beto.waitFor("Buscando al Oponente");
    beto.wait(3s);
    EXPECT_FALSE(beto.sees("¡PREPARATE!"));
    ana.open("lobby");
    ASSERT_NO_FATAL_FAILURE(empiezan());

    const auto seVa = [this](Jugador& sale, Jugador& queda, const std::function<void()>& como) {
        como();
        queda.wait(10s);
        ASSERT_TRUE(queda.seesPart(kAbandono));
        queda.press("Entendido!");
        queda.waitFor("GANADOR");
        EXPECT_FALSE(queda.sees("Jugar Revancha?")) << "he has gone";
        EXPECT_FALSE(sale.seesPart(kAbandono));
    };
    // The back key, in the turn of the one who stays: Beto waited, so he begins.
    seVa(ana, beto, [this] { ana.back(); });
    beto.press("play.png");
    beto.waitFor("Oponente Aleatorio");
    EXPECT_TRUE(ana.sees("Oponente Aleatorio"));

    // Ana is still in her lobby, and Beto's challenge reaches her there.
    beto.press("Jugar Contra un Amigo");
    beto.waitFor("ENFRENTAR");
    EXPECT_TRUE(beto.sees("Ana"));
    EXPECT_FALSE(beto.seesPart("UPS!!!"));
    beto.press("ENFRENTAR");
    beto.waitFor(kEspera);
    ana.waitFor("Beto, TE HA INVITADO A JUGAR!");
    ana.waitAndPress("Ahora No");
    beto.waitFor("No Puedo!");
    beto.waitFor("Oponente Aleatorio");

    servidor.advance(11s);  // a friend hears of the same challenger only so often
    beto.press("Jugar Contra un Amigo");
    beto.waitAndPress("ENFRENTAR");
    ana.waitFor("Beto, TE HA INVITADO A JUGAR!");
    ana.waitAndPress("Entrar");
    ASSERT_NO_FATAL_FAILURE(empiezan());

    // His game gone, in his own turn.
    seVa(beto, ana, [this] { beto.restartAfterCrash(); });
}

TEST_F(PrimeraGeneracion, TwoTestLobbiesMeetInOneRoom) {
    ana.open("newlobby");
    ana.waitFor("Esperando otro jugador");
    beto.open("newlobby");
    beto.waitFor("comienza el juego");
    EXPECT_EQ(beto.app().Game.usuario, "probadorX") << "the first took the test name";
    ana.waitFor("Empezo el juego probadorX Vs. probador");
}

}  // namespace
