/*
 * Plays the online board by pressing its keys and buttons, and reads what it hands back through
 * three callbacks: move packets, surrenders and quick messages. The tests call tuturno and espera
 * to open and close Ana's turn, and finalpartida to take the board down along with its open
 * notices. Hits, misses and timeouts leave as a PaqueteJugada, and enviadas empties the list, so
 * that a later check sees what came since. The hints, the question before a surrender and the
 * message panel are worked through the same screen.
 */
#include "online/M/tecladoyletras.hpp"

#include "online/M/mesa.hpp"

namespace online {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum PaqueteJugada::Razon;
using J = PaqueteJugada;

struct Tablero : Mesa {
    explicit Tablero(const std::string& palabra, Size pixels = pilot::kPhone) : Mesa(pixels) {
        data.partida.palabra = palabra;
        ci = tecladoyletras::nuevo(app(), grupo, data.partida, false,
                                   {.jugada = [this](const J& jugada) { jugadas.push_back(jugada); },
                                    .merindo = [this] { ++rendiciones; },
                                    .nubecita = [this](const Nubecita& nube) { nubecitas.push_back(nube); }})
                 .get();
    }

    std::vector<J> enviadas() { return std::exchange(jugadas, {}); }
    double xDelReloj() const { return find("reloj0.png").bounds.centre().x; }
    void abreMensajes() {
        press("botones/04.png");
        wait(300ms);
    }

    // Bare pointer to a board that hangs in grupo. finalpartida empties the group, so it is the
    // last call made on ci.
    TecladoYLetras* ci;
    std::vector<J> jugadas;
    std::vector<Nubecita> nubecitas;
    int rendiciones = 0;
};

TEST(TableroOnline, EveryTileIsAPacketAndTheLastOneWins) {
    Tablero ana("ÉL SUEÑA");
    ana.press("L");
    EXPECT_THAT(ana.enviadas(), IsEmpty()) << "a waiting board takes no key";

    ana.ci->tuturno();
    EXPECT_THAT(ana.enviadas(), ElementsAre(J{Encontro, 1}, J{Encontro, 2})) << "É comes free, with its E";
    // N uncovers the Ñ. With the two free tiles these four keys reach 6 of 7, the space not
    // counting.
    for (const char* tecla : {"L", "N", "S", "U"}) ana.press(tecla);
    EXPECT_EQ(ana.enviadas().back(), (J{Encontro, 6}));

    ana.press("A");
    // The seventh tile goes out as Ganador instead of Encontro 7, and more than two rounds of
    // twenty seconds bring no Tiempo after it.
    ana.wait(45s);
    EXPECT_THAT(ana.enviadas(), ElementsAre(J{Ganador}));
    EXPECT_EQ(ana.sono(Sonido::LetraCorrecta), 7);
    EXPECT_FALSE(ana.sees("tecla negra.png") || ana.sees("plumaletra.png") || ana.sees("rollopista.png"));
    EXPECT_TRUE(ana.sees("botones/20.png"));

    ana.ci->finalpartida();
    EXPECT_THAT(ana.grupo.children(), IsEmpty());
}

TEST(TableroOnline, AMissLocksAtOnceAndOnlyTheFirstTurnHasAFreeLetter) {
    Tablero ana("RATA");
    ana.ci->tuturno();
    ana.press("Z");
    // T is in RATA, but the miss has already ended the turn: no packet for it, even before espera
    // arrives.
    ana.press("T");
    EXPECT_THAT(ana.enviadas(), ElementsAre(J{Encontro, 1}, J{Fallo}));
    EXPECT_EQ(ana.find("Q").alpha, 1) << "the keyboard dims only with the echo";

    ana.ci->espera();
    EXPECT_NEAR(ana.find("Q").alpha, 0.35, 0.01);
    ana.ci->tuturno();
    ana.press("T");
    EXPECT_THAT(ana.enviadas(), ElementsAre(J{Encontro, 2}));
}

TEST(TableroOnline, OnlyThePlayingSideReportsItsTimeAndItInsistsUntilTheEcho) {
    Tablero ana("RATA");
    ana.wait(20100ms);
    EXPECT_THAT(ana.enviadas(), IsEmpty());
    EXPECT_EQ(ana.sono(Sonido::Reloj), 1);
    EXPECT_GT(ana.xDelReloj(), 160);
    // The opponent's hit sends the clock from the right half back to the left.
    ana.ci->oponenteencontroletra();
    EXPECT_LT(ana.xDelReloj(), 160);

    ana.ci->tuturno();
    ana.wait(10s);
    ana.press("T");
    ana.enviadas();
    ana.wait(19s);
    EXPECT_THAT(ana.enviadas(), IsEmpty()) << "a hit starts the twenty seconds again";
    // 30 seconds into the turn but 20 after the T: the first Tiempo goes out here. The A that
    // follows is refused, and the second Tiempo comes twenty seconds later.
    ana.wait(1s);
    ana.press("A");
    ana.wait(20s);
    EXPECT_THAT(ana.enviadas(), ElementsAre(J{Tiempo}, J{Tiempo}));

    ana.ci->espera();
    ana.wait(25s);
    EXPECT_THAT(ana.enviadas(), IsEmpty());
}

TEST(TableroOnline, TheTilesNeverRunUnderTheKeys) {
    for (const Size pixels : {Size{640, 1136}, Size{640, 960}}) {
        Tablero ana("GABRIEL GARCÍA MÁRQUEZ", pixels);
        // 7 + 6 + 7 letters; the spaces get no tile.
        EXPECT_EQ(ana.count("espacioletranew4.png"), 20);
        EXPECT_LE(ana.find("espacioletranew4.png").bounds.bottom, ana.app().H - 125);
    }
}

// A finger a little beside the flag, the bubble or a key still has it, and the strip between two rows of
// keys is the nearer key's.
TEST(TableroOnline, ItsButtonsAndKeysAreReachedFromJustBesideThem) {
    for (const Size pixels : {Size{640, 1136}, Size{640, 960}, Size{1080, 2400}, Size{1536, 2048}}) {
        SCOPED_TRACE(testing::Message() << pixels.w << "x" << pixels.h);
        // B fills two tiles at once when the turn begins, so E and D are numbers 3 and 4, and the
        // X still missing keeps the match from being won.
        Tablero ana("BEDXB", pixels);
        ana.ci->tuturno();
        ana.enviadas();  // the free B
        const auto tecla = [&](const char* letra) {
            for (const platform::VisibleNode& nodo : ana.pilot().scene()) {
                if (nodo.image == "tecla negra.png" && nodo.bounds.contains(ana.find(letra).bounds.centre()))
                    return nodo.bounds;
            }
            return Bounds{};
        };
        const double techo = tecla("E").bottom;
        const double suelo = tecla("D").top;
        ASSERT_LT(techo, suelo);
        // One unit outside each key: just under E in the upper row, just above D in the lower.
        ana.tap({tecla("E").centre().x, techo + 1});
        ana.tap({tecla("D").centre().x, suelo - 1});
        EXPECT_THAT(ana.enviadas(), ElementsAre(J{Encontro, 3}, J{Encontro, 4}));

        const Bounds bandera = ana.find("botones/20.png").bounds;
        // Three units off each of the four edges. The dialog has to open and close again every
        // time, or the next touch would meet it instead of the flag.
        for (const Vec toque :
             {Vec{bandera.left - 3, bandera.centre().y}, Vec{bandera.right + 3, bandera.centre().y},
              Vec{bandera.centre().x, bandera.top - 3}, Vec{bandera.centre().x, bandera.bottom + 3}}) {
            ana.tap(toque);
            ana.wait(500ms);
            EXPECT_TRUE(ana.sees("Seguiré Jugando")) << toque.x << ", " << toque.y;
            ana.waitAndPress("Seguiré Jugando");
            ana.wait(500ms);
        }
        const Bounds burbuja = ana.find("botones/04.png").bounds;
        ana.tap({burbuja.left - 3, burbuja.centre().y});
        ana.wait(300ms);
        EXPECT_TRUE(ana.sees("messageboard2.png"));
    }
}

TEST(PistasOnline, ThreeSpentQuillsAreTheLimit) {
    Tablero ana("MURCIÉLAGO");
    // While the opponent plays, a quill is refused with a notice; these three presses do not count
    // towards the limit of three.
    for (int i = 0; i < 3; ++i) {
        ana.press("plumaletra.png");
        EXPECT_TRUE(ana.sees("ESPERA TU TURNO"));
        ana.waitAndPress("Entendido!");
    }
    ana.ci->tuturno();
    for (int i = 0; i < 4; ++i) ana.press("plumaletra.png");
    EXPECT_TRUE(ana.sees("UFF!"));
    EXPECT_EQ(ana.Game.pistasletra, 2);
    // The free M and three quills of one tile each make 4; the fourth press brings up UFF!
    // instead.
    EXPECT_EQ(ana.enviadas().back(), (J{Encontro, 4}));

    ana.ci->finalpartida();
    ana.wait(100ms);
    EXPECT_FALSE(ana.sees("UFF!"));
}

TEST(PistasOnline, WhatSaysAHintIsSpentClosesWithTheMatch) {
    for (const auto& [pista, aviso] :
         {std::pair{"rollopista.png", "Sin Pistas"}, {"plumaletra.png", "Sin Letras"}}) {
        Tablero ana("RATA");
        ana.Game.pistas = 0;
        ana.Game.pistasletra = 0;
        ana.press(pista);
        EXPECT_TRUE(ana.sees(aviso));

        ana.ci->finalpartida();
        ana.wait(100ms);
        EXPECT_FALSE(ana.sees(aviso));
    }
}

TEST(PistasOnline, TheScrollIsPaidOnceAndClosesWithTheMatch) {
    Tablero ana("RATA");
    ana.press("rollopista.png");
    // The answer is masked in the clue, one asterisk a letter.
    EXPECT_TRUE(ana.seesPart("La **** vive"));
    ana.waitAndPress("Cerrar");
    ana.waitUntilGone("pliego.png");
    ana.press("rollopista.png");
    EXPECT_EQ(ana.Game.pistas, 2);

    ana.ci->finalpartida();
    ana.waitUntilGone("pliego.png");
}

TEST(Rendicion, NeedsAYesWhileTheMatchLasts) {
    Tablero ana("RATA");
    for (const char* respuesta : {"Seguiré Jugando", "Si, Me Rindo"}) {
        // On the second pass this shows that Seguiré Jugando did not surrender.
        EXPECT_EQ(ana.rendiciones, 0);
        ana.press("botones/20.png");
        ana.waitAndPress(respuesta);
    }
    EXPECT_EQ(ana.rendiciones, 1);

    ana.press("botones/20.png");
    ana.ci->finalpartida();
    ana.wait(100ms);
    EXPECT_FALSE(ana.sees("Si, Me Rindo"));
}

TEST(MensajesRapidos, SwipesTurnThePagesRoundAndATapSendsAndCloses) {
    Tablero ana("RATA");
    ana.abreMensajes();
    const Vec borde{ana.app().centro.x + 50, ana.app().H - 42};
    // Going back from the opening page leads round to the other end; six units are enough.
    ana.drag(borde, borde + Vec{6, 0});
    EXPECT_TRUE(ana.sees("gestos_9.png"));
    ana.drag(borde, borde - Vec{6, 0});
    const Vec frase = ana.find("Wa Wa Wa").bounds.centre();
    // Begun on a phrase, the movement turns the page and must not send the phrase: the final list
    // holds two bubbles, and Wa Wa Wa is not among them.
    ana.drag(frase, frase - Vec{60, 0});
    ana.press("Te voy a\nGanar!");
    EXPECT_FALSE(ana.sees("messageboard2.png"));

    ana.abreMensajes();
    ana.drag(borde, borde + Vec{30, 0});
    ana.press("gestos_4.png");
    EXPECT_THAT(ana.nubecitas,
                ElementsAre(Nubecita{.titulo = "Te voy a\nGanar!"}, Nubecita{.im = Gesto::Preocupado}));
}

TEST(MensajesRapidos, ATapElsewhereClosesAndTheHintShowsFourTimes) {
    Tablero ana("RATA");
    for (int apertura = 1; apertura <= 5; ++apertura) {
        ana.abreMensajes();
        EXPECT_EQ(static_cast<bool>(ana.sees("DESLIZA PARA MÁS!")), apertura <= 4);
        // Odd openings are closed by a tap at {20, 200}, even ones by botones/09.png; neither may
        // send a bubble.
        ana.tap(apertura % 2 ? Vec{20, 200} : ana.find("botones/09.png").bounds.centre());
        EXPECT_FALSE(ana.sees("messageboard2.png"));
    }
    EXPECT_THAT(ana.nubecitas, IsEmpty());
}

}  // namespace
}  // namespace online
