/*
 * Plays the first generation's versus lobby against a scripted web server and scripted push
 * messages. Jugadora drives it: entra opens the lobby, which starts a search at once, juega
 * answers that search with a match, teclea makes the player's moves and recibe delivers the
 * opponent's. The opponent's progress arrives as a count of letters found, so a test needs no
 * second device. Tests that care about the waiting hold the reply and release it later.
 */
#include "legacy/primera/lobby.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/player.hpp"

namespace legacy::primera {
namespace {

using nlohmann::json;
using testing::EndsWith;

constexpr const char* kPartidas = "partidamanager.php";

// A reply with all that a match needs. It carries no idpartida, so a test about leaving a
// particular match has to add one.
std::string encuentro(const std::string& palabra = "gato") {
    return json{{"data", 1},        {"nombre", "Beto"}, {"ganados", "7"},     {"perdidos", 2},
                {"idlogueo", "b2"}, {"idjugador", 22},  {"pushtoken", "t-b"}, {"palabra", palabra}}
        .dump();
}

struct Jugadora : support::Player {
    Jugadora() : Player({.record = R"({"bienvenida": true})"}) {
        wait(7s);
        Registro& Game = app().Game;
        Game.nombre = "Ana";
        Game.idusuario = Game.idlogueo = "a1";
        Game.idjugador = 11;
        // The colon is there on purpose: the URLs below must carry it encoded, as t%3Aa.
        Game.pushToken = "t:a";
        // An empty object is no match, so a search goes on until a test scripts something better.
        web.answer(kPartidas, "{}");
    }

    void entra() {
        open("lobby");
        waitFor("Buscando al Oponente");
    }

    // Closing the search panel uncovers the lobby's own menu; a second btncerrar.png would leave
    // the lobby.
    void vaAlMenu() {
        entra();
        press("btncerrar.png");
    }

    void juega(const std::string& palabra = "gato") {
        // The answer must be in place before the lobby opens, since opening it sends the request.
        web.answer(kPartidas, encuentro(palabra));
        open("lobby");
        waitFor("Tu Turno");
        wait(2s);
    }

    void teclea(const std::string& letras) {
        for (const char letra : letras) {
            // The braces make a one-letter string out of the char.
            press({letra});
            wait(600ms);
        }
    }

    // In these tests tipo 1 announces a match, 2 and 10 are the opponent's moves, 20 is his win, 3
    // is a challenge, 4 a refusal and 30 a departure.
    void recibe(const platform::PushPayload& push) {
        platform().push->deliver(push);
        wait(600ms);
    }

    // The total is fixed at 4, which suits the default word gato.
    void recibe(const std::string& tipo, int letras) {
        recibe({{"tipo", tipo}, {"letrasencontradas", std::to_string(letras)}, {"totalaencontrar", "4"}});
    }
};

TEST(PrimerLobby, AMatchRunsFromTheSearchToTheResultAndARematch) {
    Jugadora ana;
    // Stays in force for the rematch too, which is why that search also waits for a release.
    ana.web.hold(kPartidas);
    ana.entra();
    ana.wait(100ms);
    const support::Request busqueda = ana.web.last(kPartidas);
    EXPECT_EQ(busqueda.method, platform::Method::Get);
    // tipo=1 asks for a random opponent; a match with a known one goes out as tipo=2 and names
    // him.
    EXPECT_THAT(busqueda.url,
                EndsWith("/vuzezezuruza/php/versus/partidamanager.php?idjugador=11&tipo=1&categoria=1"
                         "&solicitud=buscapartida&jugadortoken=t%3Aa&palabra=PALABRA"));

    ana.web.release(kPartidas, {.body = encuentro()});
    ana.waitFor("¡PREPARATE!");
    EXPECT_TRUE(ana.sees("Victorias: 7"));
    EXPECT_EQ(ana.app().global.loadTable("data.json"), encuentro());
    ana.waitFor("Tu Turno");
    EXPECT_FALSE(ana.sees("Bienvenido al Multiplayer"));
    ana.wait(2s);
    // Two of the three counters are the player's and one is the opponent's. Her A therefore leaves
    // two at 2/4, and his push with 2 letters brings the third there.
    EXPECT_EQ(ana.count("1/4"), 3) << "the first letter is a gift to both";
    EXPECT_FALSE(ana.sees("plumaletra.png"));
    ana.press("circulito_foto.png");  // opens no profile over the keys

    // A is a hit and keeps the turn; Z is a miss and hands it over, so the T that follows is
    // ignored.
    ana.teclea("AZ");
    EXPECT_EQ(ana.count("2/4"), 2);
    EXPECT_TRUE(ana.sees("ESPERA"));
    ana.teclea("T");
    // A move of tipo 10 raises his count but he keeps the turn; tipo 2 below raises it and gives
    // the turn back.
    ana.recibe("10", 2);
    EXPECT_EQ(ana.count("2/4"), 3) << "a key out of turn does nothing";
    EXPECT_TRUE(ana.sees("ESPERA"));
    ana.recibe("2", 3);
    EXPECT_EQ(ana.count("3/4"), 1);
    EXPECT_TRUE(ana.sees("JUEGA"));

    // These two letters complete the word, so the opponent's claim of a win that arrives next
    // comes too late.
    ana.teclea("TO");
    ana.recibe({{"tipo", "20"}});
    EXPECT_TRUE(ana.sees("GANADOR"));
    EXPECT_FALSE(ana.sees("PERDISTE"));
    EXPECT_TRUE(ana.sees("\"GATO\""));

    ana.press("Jugar Revancha?");
    ana.waitFor("Esperando a que tu oponente acepte la partida");
    EXPECT_THAT(
        ana.web.last(kPartidas).url,
        EndsWith("?idjugador=11&tipo=2&idjugador2=22&jugadortoken2=t%2Db&categoria=1&solicitud=revancha"
                 "&jugadortoken=t%3Aa&palabra=PALABRA"));
    ana.web.release(kPartidas, {.body = encuentro("perro")});
    ana.waitFor("Tu Turno");
    // The same push after a rematch in which she has found nothing of her own means defeat.
    ana.recibe({{"tipo", "20"}});
    EXPECT_TRUE(ana.sees("PERDISTE"));

    ana.press("play.png");
    EXPECT_TRUE(ana.sees("Bienvenido al Multiplayer"));
    EXPECT_TRUE(ana.sees("Oponente Aleatorio"));
}

TEST(PrimerLobby, OnlyAReplyWithAMatchAndAPlayableWordEndsTheSearch) {
    Jugadora ana;
    ana.vaAlMenu();
    // In order: no connection, an error status with a good body, no JSON, no data field, an empty
    // word, a word with digits that the keyboard lacks, and one of 500 letters.
    const std::vector<support::Reply> inutiles{{.error = true},
                                               {.status = 500, .body = encuentro()},
                                               {.body = "<html>"},
                                               {.body = R"({"palabra": "gato"})"},
                                               {.body = encuentro("")},
                                               {.body = encuentro("r2d2")},
                                               {.body = encuentro(std::string(500, 'a'))}};
    for (const support::Reply& respuesta : inutiles) {
        ana.web.reply(kPartidas, respuesta);
        ana.press("Oponente Aleatorio");
        ana.wait(1s);
        // Fatal, since the next step closes the search panel and needs it to be there.
        ASSERT_TRUE(ana.sees("Buscando al Oponente")) << respuesta.body;
        ana.press("btncerrar.png");
    }

    // Clears the searches made in the loop, so that the count of zero speaks of the press without
    // a token alone.
    ana.web.forgetRequests();
    ana.app().Game.pushToken.reset();
    ana.press("Oponente Aleatorio");
    EXPECT_EQ(ana.web.count(kPartidas), 0);
    EXPECT_EQ(ana.timesLogged("Verifica tus notificaciones"), 1);
}

TEST(PrimerLobby, ALateReplyStartsTheMatchUnlessTheLobbyHasBeenLeft) {
    Jugadora ana;
    ana.web.hold(kPartidas);
    ana.vaAlMenu();
    ana.press("btncerrar.png");
    ana.web.release(kPartidas, {.body = encuentro()});
    // With the lobby closed, neither the late reply nor the announcement starts a match, and the
    // count of one request shows that the push fetched nothing.
    ana.recibe({{"tipo", "1"}, {"idpartida", "5"}});
    EXPECT_TRUE(ana.sees("modosolitario.png"));
    EXPECT_FALSE(ana.sees("Tu Turno"));
    EXPECT_EQ(ana.web.count(kPartidas), 1);

    ana.vaAlMenu();
    // Opens a panel over the menu: the lobby has not been left, so the held reply must still start
    // the match and clear the panel away.
    ana.press("Reglas");
    ana.wait(1s);
    ana.web.release(kPartidas, {.body = encuentro()});
    ana.waitFor("Tu Turno");
    ana.wait(2s);
    ana.teclea("A");
    EXPECT_TRUE(ana.sees("2/4")) << "the leaderboard is out of the way";
}

TEST(PrimerLobby, APushThatAnnouncesAMatchFetchesItAndMovesWithoutOneAreIgnored) {
    Jugadora ana;
    ana.entra();
    // Moves, a win and a challenge without a challenger make no sense during a search, nor does a
    // tipo that is no number or an empty push.
    for (const char* tipo : {"2", "10", "20", "3", "uno"}) ana.recibe(tipo, 1);
    ana.recibe({});
    EXPECT_TRUE(ana.sees("Buscando al Oponente"));

    ana.web.answer(kPartidas, encuentro());
    ana.recibe({{"tipo", "1"}, {"idpartida", "5"}});
    EXPECT_EQ(ana.web.last(kPartidas).param("idpartida"), "5");
    ana.waitFor("Tu Turno");
    // A count above the total of 4 is dropped and never reaches the screen.
    ana.recibe("10", 99);
    EXPECT_FALSE(ana.sees("99/4"));
}

TEST(PrimerLobby, TheServerHearsWhenThePlayerLeavesAndAnOpponentWhoLeavesGivesTheMatch) {
    constexpr const char* kDejar = "dejapartida.php";
    Jugadora ana;
    json partida = json::parse(encuentro());
    // The id lets the lobby tell which match an abandonment refers to: 6 is ignored below, 5 ends
    // the game.
    partida["idpartida"] = 5;
    ana.web.answer(kPartidas, partida.dump());
    ana.open("lobby");
    ana.waitFor("Tu Turno");
    ana.recibe({{"tipo", "30"}, {"idpartida", "6"}});
    EXPECT_FALSE(ana.seesPart("Ganaste la Partida por Abandono")) << "another match";
    ana.recibe({{"tipo", "30"}, {"idpartida", "5"}});
    EXPECT_TRUE(ana.seesPart("Ganaste la Partida por Abandono"));
    ana.press("Entendido!");
    ana.waitFor("GANADOR");
    EXPECT_FALSE(ana.sees("Jugar Revancha?"));
    // When the opponent is the one who left, the server is not told again.
    EXPECT_EQ(ana.web.count(kDejar), 0);

    ana.press("play.png");
    ana.press("Oponente Aleatorio");
    ana.waitFor("Tu Turno");
    ana.back();
    ana.waitFor("Oponente Aleatorio");
    EXPECT_FALSE(ana.sees("Salir del Juego")) << "the menu beneath is not on show";
    EXPECT_THAT(ana.web.last(kDejar).url, EndsWith("/versus/dejapartida.php?idjugador=11&idpartida=5"));
    ana.press("btncerrar.png");
    ana.waitFor("modosolitario.png");
    // Leaving the lobby without a match in progress is reported too, but with no idpartida.
    EXPECT_THAT(ana.web.last(kDejar).url, EndsWith("/versus/dejapartida.php?idjugador=11"));
}

TEST(PrimerLobby, AFriendsChallengeIsTakenOrTurnedDownAndARefusalEndsTheWait) {
    constexpr const char* kRechazar = "rechazapartida.php";
    const platform::PushPayload reto{
        {"tipo", "3"}, {"idjugador", "22"}, {"pushtoken", "t-b"}, {"nombre", "Beto"}, {"idlogueo", "b2"}};
    Jugadora ana;
    ana.vaAlMenu();
    // Without idjugador there is nobody to answer, so no invitation appears.
    ana.recibe({{"tipo", "3"}, {"nombre", "Nadie"}});
    EXPECT_FALSE(ana.seesPart("TE HA INVITADO")) << "a challenge from nobody";
    ana.recibe(reto);
    ana.waitAndPress("Ahora No");
    EXPECT_THAT(ana.web.last(kRechazar).url,
                EndsWith("/versus/rechazapartida.php?idjugador=11&idjugador2=22"));

    // Unanswered, it is turned down once it has had its time.
    ana.recibe(reto);
    // The card goes away before the refusal is sent: after 6 seconds it is hidden but the count is
    // still 1, from the button press above, and 9 seconds later it has become 2.
    ana.wait(6s);
    EXPECT_FALSE(ana.seesPart("TE HA INVITADO"));
    EXPECT_EQ(ana.web.count(kRechazar), 1);
    ana.wait(9s);
    EXPECT_EQ(ana.web.count(kRechazar), 2);

    ana.web.hold(kPartidas);
    ana.recibe(reto);
    EXPECT_TRUE(ana.sees("Beto, TE HA INVITADO A JUGAR!"));
    ana.waitAndPress("Entrar");
    ana.waitFor("Esperando a que tu oponente acepte la partida");
    // An accepted challenge names the friend as a rematch does, but asks for buscapartida instead
    // of revancha.
    EXPECT_THAT(ana.web.last(kPartidas).url,
                EndsWith("?idjugador=11&tipo=2&idjugador2=22&jugadortoken2=t%2Db&categoria=1"
                         "&solicitud=buscapartida&jugadortoken=t%3Aa&palabra=PALABRA"));
    // A refusal ends the wait when its idjugador is that of the friend being waited for, here 22.
    ana.recibe({{"tipo", "4"}, {"idjugador", "23"}});
    EXPECT_TRUE(ana.sees("Esperando a que tu oponente acepte la partida")) << "another friend's refusal";
    ana.recibe({{"tipo", "4"}, {"idjugador", "22"}});
    EXPECT_TRUE(ana.sees("No Puedo!"));
    EXPECT_TRUE(ana.sees("Oponente Aleatorio"));

    // In a match, a challenge is turned down at once.
    ana.web.release(kPartidas, {.body = encuentro()});
    ana.waitFor("Tu Turno");
    ana.web.forgetRequests();
    ana.recibe(reto);
    EXPECT_FALSE(ana.seesPart("TE HA INVITADO"));
    EXPECT_EQ(ana.web.count(kRechazar), 1);
}

TEST(PrimerLobby, TheHintIsPaidForOnceAMatch) {
    Jugadora ana;
    ana.app().Game.pistas = 1;
    ana.juega();
    const auto pulsa = [&ana](const char* boton) {
        ana.press(boton);
        ana.wait(600ms);
    };
    pulsa("pista0.png");
    EXPECT_EQ(ana.app().Game.pistas, 0);
    // The hint button's counter disappears once no hints remain.
    EXPECT_FALSE(ana.sees("portapistas.png"));
    pulsa("btncerrar.png");
    pulsa("pista0.png");
    // The second opening is free: the panel shows although pistas is already 0.
    EXPECT_TRUE(ana.sees("btncerrar.png"));
    ana.recibe({{"tipo", "20"}});

    ana.press("Jugar Revancha?");
    ana.waitFor("Tu Turno");
    pulsa("pista0.png");
    // The rematch counts as a new match, so the hint would have to be paid for again, and with
    // none left the panel stays shut and the count does not go below 0.
    EXPECT_FALSE(ana.sees("btncerrar.png"));
    EXPECT_EQ(ana.app().Game.pistas, 0);
}

TEST(PrimerLobby, AWordOfTheListsBringsItsDefinitionToTheHintAndTheResult) {
    Jugadora ana;
    // The server's reply brings just the word; the definition has to be found in the local lists.
    const common::EntradaPalabra& entrada = ana.app().palabras.lista(4).at(0);
    ana.juega(entrada.respuesta);
    ana.press("pista0.png");
    ana.wait(600ms);
    EXPECT_TRUE(ana.sees(entrada.definicion));
    ana.recibe({{"tipo", "20"}});
    // Exactly one copy: the hint panel that was still open has been taken away, leaving the one in
    // the result.
    EXPECT_EQ(ana.count(entrada.definicion), 1);
    EXPECT_FALSE(ana.sees("btncerrar.png"));

    ana.press("menu.png");
    ana.waitFor("modosolitario.png");
    EXPECT_FALSE(ana.sees("PERDISTE"));
}

TEST(PrimerLobby, TheFriendsListShowsThoseOnlineByScoreAndChallengesOne) {
    // The id doubles as the push token, which lets the last checks tell who was challenged.
    const auto fila = [](const char* id, const char* nombre, int score, const char* estatus = "online") {
        return json{{"idlogueo", id},  {"nombre", nombre},   {"score", score}, {"estatus", estatus},
                    {"ganados", 1200}, {"idjugador", score}, {"pushtoken", id}};
    };
    Jugadora ana;
    ana.vaAlMenu();
    ana.web.answer("amigosonline.php?id=a1",
                   json{{"data", json::array({fila("d4", "Dani", 1, "offline")})}}.dump());
    ana.press("Jugar Contra un Amigo");
    ana.waitForPart("No tienes amigos conectados");
    ana.press("btncerrar.png");

    // By score this gives Beto 30, the player 20 and Cleo 5; Dani is offline and drops out despite
    // the highest score.
    const json filas{fila("c3", "Cleo", 5), fila("a1", "Ana", 20), fila("d4", "Dani", 40, "offline"),
                     fila("000", "Beto", 30)};
    ana.web.answer("amigosonline.php?id=a1", json{{"data", filas}}.dump());
    ana.press("Jugar Contra un Amigo");
    ana.waitFor("Cleo");
    EXPECT_EQ(ana.count("ENFRENTAR"), 3);
    EXPECT_EQ(ana.count("Victorias 1,200"), 3);
    // She is listed among her friends, but as Yo.
    EXPECT_FALSE(ana.sees("Ana"));
    EXPECT_TRUE(ana.sees("cara2.png"));
    EXPECT_GT(ana.find("Yo").bounds.left, ana.find("Beto").bounds.right);
    // The list fills two columns, Beto and Yo side by side, so Cleo starts the second row, 52
    // below.
    EXPECT_NEAR(ana.find("Cleo").bounds.top - ana.find("Beto").bounds.top, 52, 0.01);

    ana.press("ENFRENTAR");
    ana.waitFor("Esperando a que tu oponente acepte la partida");
    EXPECT_FALSE(ana.sees("Amigos En Linea"));
    EXPECT_EQ(ana.web.last(kPartidas).param("jugadortoken2"), "c3");
    EXPECT_EQ(ana.web.last(kPartidas).param("solicitud"), "buscapartida");
}

}  // namespace
}  // namespace legacy::primera
