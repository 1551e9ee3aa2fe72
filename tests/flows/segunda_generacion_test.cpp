// Two hubs of the second online generation against the real server.
#include <array>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "shell/app.hpp"
#include "support/subscriber.hpp"

namespace {

using namespace std::chrono_literals;
using support::Subscriber;

constexpr const char* kSala = "Sala de Juegos";

// As the server has them.
std::pair<std::int64_t, std::int64_t> ganadosYPerdidos(Subscriber& jugador, const Subscriber& otro) {
    // Filled by the callback while jugador is kept running, and seen from jugador's side: first
    // the matches won against otro, then those lost. A reply without data throws at value() or
    // at(0) and does not pass for zero.
    std::optional<shell::Historial> historial;
    jugador.app().servermanager.ganadosyperdidos(
        jugador.id(), otro.id(), [&](const auto& respuesta) { historial = respuesta.datos.value().at(0); });
    jugador.waitUntil([&] { return historial.has_value(); });
    return {historial.value().ganados, historial.value().perdidos};
}

struct SegundaGeneracion : testing::Test {
    // The friendship is made before either hub opens. Ana's hub counts as ready only when it
    // offers RETAR, which the challenges in these tests depend on.
    SegundaGeneracion() {
        ana.befriend(beto);
        ana.keepPaceWith(beto);
        for (Subscriber* jugador : {&beto, &ana}) {
            jugador->open("multiplayer");
            jugador->waitFor("Buscar Oponente");
        }
        ana.waitFor("RETAR");
    }

    // Returns once both have gone from the card to the board. Exactly one of them may show JUEGA,
    // since jueganHastaElFinal() decides from that whose turn it is.
    void esperaElTablero() {
        for (Subscriber* jugador : {&ana, &beto}) jugador->waitFor("¡PREPÁRATE!");
        for (Subscriber* jugador : {&ana, &beto}) jugador->waitFor("rendirme.png");
        ASSERT_NE(bool(ana.sees("JUEGA")), bool(beto.sees("JUEGA")));
    }

    // Ana must already be waiting when Beto searches, so that his search finds hers.
    void partidaAlAzar() {
        ana.waitAndPress("Buscar Oponente");
        ana.waitFor("...Esperando un Oponente...");
        beto.waitAndPress("Buscar Oponente");
        esperaElTablero();
    }

    void reta() {
        ana.waitAndPress("botones/25.png");
        EXPECT_TRUE(ana.sees("Esperando a tu Amigo..."));
    }

    void partidaDeAmigos() {
        reta();
        beto.waitAndPress("Entrar");
        esperaElTablero();
    }

    // Each tries the keys in turn until one has the word. Gives the winner and the loser.
    std::pair<Subscriber&, Subscriber&> jueganHastaElFinal() {
        // The bool indexes the counters: 0 is Beto's and 1 is Ana's, so each goes through the keys
        // at their own pace. If Ana has tried A and E, her next key is O, while Beto still begins
        // at A. The turn is read afresh on every pass, so it does not matter whether a key kept it
        // or lost it. A player who ran out of the 26 keys would make at() throw.
        constexpr std::string_view kTeclas = "AEOIRNSLTCUMDPBGVHFZJYQXKW";
        std::array<std::size_t, 2> usadas{};
        for (;;) {
            const bool juegaAna = ana.sees("JUEGA");
            Subscriber& jugador = juegaAna ? ana : beto;
            jugador.press({kTeclas.at(usadas[juegaAna]++)});
            jugador.wait(700ms);
            // The surrender button is there as long as the match lasts. If it is gone after a key,
            // that key completed the word, and whoever pressed it has won.
            if (!jugador.sees("rendirme.png")) return {jugador, juegaAna ? beto : ana};
        }
    }

    // The two ways back differ: the loser has to press LOBBY, while the winner returns to the hub
    // without touching anything.
    void terminaYVuelve() {
        const auto [gana, pierde] = jueganHastaElFinal();
        gana.waitFor("reflejo0.png");
        pierde.waitFor("LOBBY");
        EXPECT_FALSE(pierde.sees("reflejo0.png"));
        pierde.waitAndPress("LOBBY");
        EXPECT_TRUE(pierde.sees(kSala));
        gana.waitFor(kSala);
    }

    // The server is asked from both sides, and the pairs must mirror each other. The counts held
    // by the two apps must then agree with it.
    void esperaCuentas(std::int64_t deAna, std::int64_t deBeto) {
        EXPECT_EQ(ganadosYPerdidos(ana, beto), std::pair(deAna, deBeto));
        EXPECT_EQ(ganadosYPerdidos(beto, ana), std::pair(deBeto, deAna));
        EXPECT_EQ(ana.app().Game.ganados, deAna);
        EXPECT_EQ(beto.app().Game.ganados, deBeto);
    }

    server::LocalServer servidor;
    // Different seeds, so that the two do not share one run of chance.
    Subscriber ana{servidor, "Ana", {.seed = 1}};
    Subscriber beto{servidor, "Beto", {.seed = 2}};
};

TEST_F(SegundaGeneracion, ARandomMatchAndThenAFriendMatchArePlayedToTheEnd) {
    partidaAlAzar();
    ana.press("btnmensaje.png");
    ana.waitAndPress("KLK");
    ana.tap({160, 200});
    ana.waitFor("KLK");
    beto.waitFor("KLK");
    terminaYVuelve();
    partidaDeAmigos();
    terminaYVuelve();

    // Who wins depends on the words, so Ana's count is taken as it is. Two matches were played: if
    // she won one, Beto has 2 - 1 = 1, and his losses equal her wins.
    const std::int64_t deAna = ana.app().Game.ganados;
    esperaCuentas(deAna, 2 - deAna);
    EXPECT_EQ(beto.app().Game.perdidos, deAna);
    EXPECT_EQ(ana.app().Game.coronas, 1000);
}

TEST_F(SegundaGeneracion, ASurrenderBecomesTheOpponentsWin) {
    partidaDeAmigos();
    ana.press("rendirme.png");
    ana.waitAndPress("Si, Me Rindo");
    beto.waitFor("Se Rindio tu Oponente");
    ana.waitFor(kSala);
    EXPECT_EQ(ana.app().Game.perdidos, 1);
    // The loss is in the saved record too, not only in memory.
    EXPECT_EQ(ana.record().at("perdidos"), 1);
    beto.waitAndPress("Entendido!");
    EXPECT_TRUE(beto.sees(kSala));
    esperaCuentas(0, 1);
}

TEST_F(SegundaGeneracion, LeavingTheGameLosesTheMatch) {
    partidaAlAzar();
    // Restarting in the middle of a match is how Beto leaves; the win goes to Ana, and the server
    // must have it as well.
    beto.restart();
    ana.waitForPart("Ganaste la Partida por Abandono.");
    ana.waitAndPress("Entendido!");
    EXPECT_TRUE(ana.sees(kSala));
    esperaCuentas(1, 0);
}

TEST_F(SegundaGeneracion, ADeclinedChallengeAndACancelledSearchLeaveNothingBehind) {
    reta();
    beto.waitAndPress("Ahora No");
    ana.waitFor("No Puedo!");
    ana.waitAndPress("Buscar Oponente");
    ana.waitFor("...Esperando un Oponente...");
    ana.press("CANCELAR");
    ana.wait(500ms);

    // Had Ana's cancelled search stayed on the server, Beto's would have had someone to meet. Ana
    // then leaves for the menu, which shows that neither the refusal nor the cancelling has
    // blocked her hub.
    beto.press("Buscar Oponente");
    beto.waitFor("...Esperando un Oponente...");
    ana.waitAndPress("botones/09.png");
    ana.waitUntilGone(kSala);
    ana.waitFor("modosolitario.png");
}

TEST_F(SegundaGeneracion, AnInvitationBringsTheHubBackFromAnotherScreenEvenAfterCancelar) {
    beto.press("botones/09.png");
    beto.waitUntilGone(kSala);
    reta();
    // Cancelling only closes Ana's wait. The invitation already sent stays good, and accepting it
    // starts the match for both.
    ana.press("CANCELAR");
    beto.waitAndPress("modosolitario.png");
    beto.waitFor("frentemuro.png");
    beto.waitAndPress("Entrar");
    esperaElTablero();
    // The screen that Beto was on must be gone, not merely covered by the board.
    EXPECT_FALSE(beto.sees("frentemuro.png"));
}

TEST(SegundaGeneracionSinCuenta, TheLoginPanelLeadsIntoTheHub) {
    const server::LocalServer servidor;
    // A plain Player and not a Subscriber, because this one must arrive without an account. The
    // wait lets the opening credits pass before the hub is opened.
    support::Player ana(
        {.record = R"({"bienvenida":true})", .server = servidor.url(), .chat = servidor.chatAddress()});
    ana.wait(7s);
    ana.open("multiplayer");
    ana.waitAndPress("  Inicia Sesion");
    ana.waitFor("Crear cuenta");
    ana.type("Ana");
    ana.press("Contraseña");
    ana.type("una clave larga");
    ana.press("Crear cuenta");
    ana.waitAndPress("Listo!");
    ana.waitFor("No tienes amigos jugando");
}

TEST_F(SegundaGeneracion, WhoeverAcceptsAChallengerWhoHasGoneCanGiveUp) {
    reta();
    beto.waitFor("Entrar");
    // The challenger is gone before the acceptance, so no match can begin; CANCELAR has to take
    // Beto out of the wait and back to the hub.
    ana.restart();
    beto.waitAndPress("Entrar");
    beto.waitAndPress("CANCELAR");
    EXPECT_TRUE(beto.sees(kSala));
}

}  // namespace
