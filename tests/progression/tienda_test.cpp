/*
 * Drives the shop from the menu: its tabs, the choice of faces and gallows, the videos that fill a
 * percentage towards a hint, and closing. Tests prepare the player's level or progress before
 * opening, then compare the screen with the stored state. Opening takes time, so entra() waits
 * before it presses a tab.
 */
#include "progression/tienda.hpp"

#include "progression/jugador.hpp"

namespace progression {
namespace {

using testing::ElementsAre;

void entra(Jugador& ana, const std::string& pestana) {
    ana.press("botones/12.png");
    ana.wait(2s);
    ana.press(pestana);
}

void veUnVideo(Jugador& ana, const std::string& icono) {
    // The same icon may also be on screen higher up, so only one whose top is below 165 is tapped.
    for (const auto& nodo : ana.platform().display.visibleNodes()) {
        if (nodo.image == icono && nodo.bounds.top > 165) ana.tap(nodo.bounds.centre());
    }
    ana.wait(3500ms);
    if (ana.sees("anuncio.png")) ana.press("botones/09.png");
    ana.wait(100ms);
}

TEST(Tienda, OpensWhatTheLevelHasEarnedAndChoosesOnlyAmongThat) {
    Jugador ana;
    ana.Game().nivel = 10;
    entra(ana, "CARITAS");
    // Faces are numbered from 0, so cara5 is entry 5, while gallows start at 1 and patibulera03 is
    // entry 2.
    EXPECT_THAT(ana.Game().carasunlock, ElementsAre(1, 1, 1, 0, 0, 1, 1, 1));
    EXPECT_THAT(ana.Game().patibulerasunlock, ElementsAre(1, 1, 0, 0, 1));

    ana.press("cara5.png");
    const Vec cara = ana.find("cara5.png").bounds.centre();
    EXPECT_NEAR(ana.find("botones/10.png").bounds.centre().x, cara.x + 20, 0.01);
    const Vec otra = ana.find("cara6.png").bounds.centre();
    // cara6 is open, yet a finger that slides 8 units must not choose it; the final check still
    // finds 5.
    ana.drag(otra, otra + Vec{8, 0});
    ana.press("cara3.png");
    EXPECT_TRUE(ana.seesPart("alcanzado el nivel 12, actualmente estás en el nivel 10."));
    ana.press("Está Bien!");

    ana.press("PATIBULERAS");
    ana.press("patibulera05.png");
    ana.press("patibulera03.png");
    EXPECT_TRUE(ana.seesPart("llegar al nivel 14, actualmente estás en el nivel 10."));
    EXPECT_EQ(ana.Game().caraseleccionada, 5);
    EXPECT_EQ(ana.Game().patibuleraseleccionada, 5);
}

TEST(Tienda, ClosesOnceAndLeavesNothingBehind) {
    Jugador ana;
    const std::size_t antes = ana.objetos();
    std::vector<int> llamadas;
    tienda::nuevo(
        ana.app(), [&] { llamadas.push_back(2); }, [&] { llamadas.push_back(1); });
    ana.wait(900ms);
    ana.press("botones/pestana0.png");
    ana.press("botones/pestana0.png");
    ana.wait(1100ms);
    // The callback passed last runs first, and two presses on the tab still call each once.
    EXPECT_THAT(llamadas, ElementsAre(1, 2));
    EXPECT_EQ(ana.objetos(), antes);
    EXPECT_FALSE(ana.Game().pcv1) << "the widgets were built after closing";
}

TEST(Tienda, VideosAddUpToAHintWhichTheTopBarShows) {
    Jugador ana;
    // A video adds 25 to 50, so from 75 even the smallest step reaches 100. That pays one hint, 40
    // to 41, and the progress starts again at 0 with any excess dropped.
    ana.Game().pcv1 = 75;
    ana.Game().pistas = 40;
    entra(ana, "VENTAJAS");

    veUnVideo(ana, "rollopista.png");
    EXPECT_TRUE(ana.sees("PISTA AGREGADA"));
    ana.press("OK");
    EXPECT_EQ(ana.count("0%"), 2);
    ana.wait(1s);
    EXPECT_TRUE(ana.sees("41"));

    veUnVideo(ana, "plumaletra.png");
    EXPECT_TRUE(ana.sees("Cada video que ves te acerca Más!"));
    const int progreso = ana.Game().pcv2.value();
    EXPECT_THAT(progreso, testing::AllOf(testing::Ge(25), testing::Le(50)));
    EXPECT_TRUE(ana.sees(std::to_string(progreso) + "%"));
    EXPECT_EQ(ana.Game().pistasletra, 5);
}

TEST(Tienda, AFailedVideoEarnsNothing) {
    support::Device sinAnuncios;
    sinAnuncios.settings.advertKey.clear();
    Jugador ana(sinAnuncios);
    entra(ana, "VENTAJAS");
    veUnVideo(ana, "plumaletra.png");
    EXPECT_TRUE(ana.seesPart("No hemos podido recompensarte"));
    EXPECT_EQ(ana.Game().pcv2, 0);
}

}  // namespace
}  // namespace progression
