// The second generation's match screen, with its devices and the board of both earlier generations.
#include "legacy/segunda/aparecio.hpp"

#include <gmock/gmock.h>

#include "legacy/segunda/resultados.hpp"
#include "support/player.hpp"

namespace legacy::segunda {
namespace {

using online::Lado;
using Razon = online::PaqueteJugada::Razon;
using testing::ElementsAre;

// Sets up a match in which the server's part is played by the test. partida is declared after ana
// and so is destroyed before the app it runs on.
struct PartidaAntigua : testing::Test {
    PartidaAntigua() { ana.wait(7s); }

    // turno holds the usuario of whoever starts: "1" is ana, "2" the opponent. His
    // patibuleraseleccionada of 4 gives him cuchilla4.png, so the two blades can be told apart.
    void abre(const char* turno) {
        const Group grupo = ana.app().stage.group();
        partida = aparecio::nuevo(
            ana.app(), grupo, grupo.group(),
            {.partida = {.palabra = "EL GATO", .pista = "Maúlla.", .turno = turno},
             .oponente = {.ganados = 3, .usuario = "2", .patibuleraseleccionada = 4},
             .yo = {.usuario = "1"}},
            {.enviamensaje = [this](const auto& paquete) { enviado.push_back(paquete.texto("accion")); },
             .envianubecita = [this](const auto& nubecita) { enviado.push_back(nubecita.titulo); },
             .merindo = [this] { enviado.push_back("se va"); },
             .sale = [this] { enviado.push_back("sale"); }});
    }
    // Lets the opening card run out, then forgets whatever was sent meanwhile, so that enviado
    // holds the test's own actions.
    void empieza(const char* turno) {
        abre(turno);
        ana.wait(13'100ms);
        enviado.clear();
    }
    // Nothing that ana sends comes back by itself: a test has to deliver her own moves here with
    // Lado::Yo.
    void llega(online::PaqueteJugada jugada, Lado quien) { partida.get()->Com(jugada, quien); }

    support::Player ana{{.record = R"({"bienvenida":true,"ganados":12})"}};
    Owned<Aparecio> partida;
    std::vector<std::string> enviado;
};

TEST_F(PartidaAntigua, TheCardRefreshesItsCountsAndDropsMovesForTenSeconds) {
    // Holding the reply keeps the count of 3 that came with the match on the card until the
    // release.
    ana.web.hold("getganadosyperdidos.php");
    abre("2");
    ana.wait(1s);
    EXPECT_TRUE(ana.sees("Victorias: 3"));
    ana.web.release("getganadosyperdidos.php",
                    {.body = R"({"data":[{"ganados":1,"perdidos":2},{"ganados":5,"perdidos":6}]})"});
    llega({Razon::Encontro, 2}, Lado::Oponente);
    // At 9.9 seconds the card is still up; 0.2 seconds later it has gone. The first data entry is
    // the player's and the second the opponent's, hence his 5 wins to the right of her 2 defeats.
    ana.wait(8900ms);
    EXPECT_GT(ana.find("VICTORIAS: 5").bounds.left, ana.find("DERROTAS: 2").bounds.right);

    ana.wait(200ms);
    EXPECT_FALSE(ana.sees("¡PREPÁRATE!"));
    EXPECT_TRUE(ana.sees("ESPERA"));
    // The move with 2 letters came during the card and left no trace. The total is 6 because the
    // blank in EL GATO is no letter.
    EXPECT_EQ(ana.count("0/6"), 3);
}

TEST_F(PartidaAntigua, AMoveShowsOnlyWithItsEchoAndLowersTheMoversOwnBlade) {
    empieza("1");
    ana.press("G");
    ana.press("Z");
    ana.press("A");
    // G is a hit and Z a miss that ends the turn, so the A is not sent. The counters stay put
    // until the echo.
    EXPECT_THAT(enviado, ElementsAre("actualiza", "cambiaturno"));
    EXPECT_EQ(ana.count("0/6"), 3);

    const double ajena = ana.find("cuchilla4.png").bounds.top;
    // The echo says 3 although she has hit one key, which shows that the count on screen comes
    // from the packet.
    llega({Razon::Encontro, 3}, Lado::Yo);
    llega({Razon::Fallo}, Lado::Yo);
    ana.wait(600ms);
    EXPECT_TRUE(ana.sees("3/6"));
    EXPECT_TRUE(ana.sees("ESPERA"));
    // One miss lowers her blade by 40, and the opponent's stays where it was.
    EXPECT_NEAR(ana.find("cuchilla1.png").bounds.top, 145 - 40, 0.01);
    EXPECT_EQ(ana.find("cuchilla4.png").bounds.top, ajena);
}

TEST_F(PartidaAntigua, QuillsMayBeSpentWhileAnyAreLeft) {
    ana.app().Game.pistasletra = 9;
    empieza("1");
    // Five in a row with no echo in between: a quill does not wait for the answer to the one
    // before, and each costs one, 9 - 5 = 4.
    for (int pluma = 0; pluma < 5; ++pluma) ana.press("plumaletra.png");
    EXPECT_EQ(ana.app().Game.pistasletra, 4);
}

TEST_F(PartidaAntigua, TheLastMoveEndsTheHudAndLeadsToTheResults) {
    empieza("1");
    ana.press("rendirme.png");
    llega({Razon::Fallo}, Lado::Yo);
    // The first Ganador decides. The one for her own side that follows must not turn the defeat
    // into a victory, so the results show a D and no V.
    llega({Razon::Ganador}, Lado::Oponente);
    llega({Razon::Ganador}, Lado::Yo);
    ana.wait(1s);
    // The surrender question and the notice of the miss were still open when the match ended, so
    // they have to go together with the keys and the turn sign.
    for (const char* resto : {"turno.png", "ESPERA", "rendirme.png", "Ooops!", "Q"}) {
        EXPECT_FALSE(ana.sees(resto)) << resto;
    }
    ana.waitFor("REVANCHA");
    EXPECT_TRUE(ana.sees("D"));
    EXPECT_FALSE(ana.sees("V"));
    EXPECT_FALSE(ana.sees("reflejo0.png"));
    EXPECT_TRUE(ana.sees("\"EL GATO\""));
    EXPECT_TRUE(ana.sees("12"));
    ana.waitAndPress("REVANCHA");
    EXPECT_THAT(enviado, ElementsAre("sale"));
}

TEST_F(PartidaAntigua, MessagesLeaveTheirPanelOpenAndASurrenderIsAskedFirst) {
    empieza("2");
    ana.press("btnmensaje.png");
    ana.waitAndPress("KLK");
    // Pressed without opening the panel again; the tap outside it is what closes it.
    ana.press("Tato");
    ana.tap({160, 100});
    EXPECT_FALSE(ana.sees("selecciontextos.png"));

    ana.press("rendirme.png");
    ana.waitAndPress("Seguiré Jugando");
    ana.press("rendirme.png");
    ana.waitAndPress("Si, Me Rindo");
    // Declining the surrender sends nothing. Confirming it sends the move first and then reports
    // the departure.
    EXPECT_THAT(enviado, ElementsAre("KLK", "Tato", "merindo", "se va"));
}

TEST_F(PartidaAntigua, TheBoardSpeaksToTheFirstGenerationInCounts) {
    using enum tecladoyletras::Evento::Accion;
    using enum tecladoyletras::OrdenAntigua;
    using testing::FieldsAre;
    std::vector<tecladoyletras::Evento> eventos;
    const auto tablero = tecladoyletras::nuevo(ana.app(), ana.app().stage, "Aúpa", {},
                                               [&](const auto& evento) { eventos.push_back(evento); });
    // Both As of Aúpa are given from the start, so the count begins at 2 of 4, reported once as
    // ActualizaPrimeraVez. The Z then passes the turn.
    tablero.control(JuegaPrimera);
    ana.press("Z");
    tablero.control(Espera);
    // No event comes of this key while the board waits, and P can still be played later.
    ana.press("P");
    tablero.control(Juega);
    // Uncovers the Ú, as the accent makes no difference to the key.
    ana.press("U");
    ana.press("P");
    EXPECT_THAT(eventos, ElementsAre(FieldsAre(ActualizaPrimeraVez, 2, 4), FieldsAre(CambiaTurno, 2, 4),
                                     FieldsAre(Actualiza, 3, 4), FieldsAre(Ganador, 4, 4)));
    tablero.control(Perdi);
    // An order that arrives after the defeat must not bring the board back.
    tablero.control(Juega);
    EXPECT_FALSE(tablero.grupo);
}

TEST_F(PartidaAntigua, TheSampleMatchAndScenesPlayToTheirResults) {
    ana.open("aparecio");
    ana.waitFor("JUEGA");
    // Nine different letters are enough to finish the sample word, since a key uncovers its letter
    // wherever it occurs.
    for (const char tecla : std::string("SANTODMIG")) ana.press({tecla});
    ana.waitAndPress("LOBBY");
    for (const char* modulo : {"AnimaOnline", "AnimaOnline.derrota"}) {
        ana.open(modulo);
        ana.waitAndPress("LOBBY");
        ana.waitFor("modosolitario.png");
    }
}

TEST(ResultadosAntiguos, ACountShrinksWithItsDigits) {
    // The first element names the pair type and the braces after it follow suit. One digit is
    // drawn at 24, three at 16 and five at 9.
    for (const auto& [cuenta, tamano] :
         {std::pair{0, 24}, {999, 16}, {12'345, 9}, {99'999'999, 8}, {123'456'789, 12}}) {
        EXPECT_EQ(resultados::tamanoDeCuenta(cuenta), tamano) << cuenta;
    }
}

}  // namespace
}  // namespace legacy::segunda
