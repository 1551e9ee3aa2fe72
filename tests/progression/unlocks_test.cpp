/*
 * Ends rounds with chosen experience and checks the level, the items opened and the popups that
 * follow. The first test covers the arithmetic alone; the others call unlocks through
 * terminaRonda(), which uses the player's current level, so calling it again continues from where
 * the last round left off.
 */
#include "progression/unlocks.hpp"

#include "progression/jugador.hpp"
#include "shell/niveles.hpp"

namespace progression {
namespace {

Group terminaRonda(Jugador& ana, std::int64_t xp) {
    ana.Game().xp = xp;
    return unlocks::nuevo(ana.app(), xp, ana.Game().nivel);
}

TEST(LecturaDeXp, ReadsTheSpanOfALevel) {
    struct Caso {
        shell::LecturaDeXp lectura;
        std::int64_t restante;
        int ranuras;
        bool sube;
    };
    // Level 2 spans 3000 to 5000. The rows agree with a percentage cut to a whole number before it
    // is spread over 22 slots: 4959 is 97.95%, cut to 97, and 21.34 slots give 21, while 4960 is
    // 98% and 21.56 give 22. Experience below the level counts as its start.
    const Caso casos[] = {
        {shell::leeXp(3000), 2000, 0, false},
        {shell::leeXp(3500), 1500, 6, false},
        {shell::leeXp(4959), 41, 21, false},
        {shell::leeXp(4960), 40, 22, false},
        {shell::leeXp(9000, 1), 0, 22, true},
        {shell::leeXp(0, 2), 2000, 0, false},
        {shell::leeXp(99'999'999'999'999), 0, 22, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(&caso - casos);
        EXPECT_EQ(caso.lectura.restante(), caso.restante);
        EXPECT_EQ(caso.lectura.ranuras(22), caso.ranuras);
        EXPECT_EQ(caso.lectura.alcanzaElSiguiente(), caso.sube);
    }
}

TEST(Unlocks, RaisesOneLevelARoundAndOpensItsItem) {
    Jugador ana;
    // 5199 is enough for level 3, but one round raises one level, so the same amount raises it
    // again below.
    terminaRonda(ana, 5199);
    EXPECT_EQ(ana.Game().nivel, 2);
    ana.wait(600ms);
    EXPECT_TRUE(ana.sees("Subiste de Nivel"));
    EXPECT_TRUE(ana.sees("2"));
    EXPECT_EQ(ana.timesLogged("SONIDO 12"), 0);
    ana.wait(4700ms);
    EXPECT_FALSE(ana.sees("Subiste de Nivel"));

    terminaRonda(ana, 5199);
    EXPECT_EQ(ana.Game().nivel, 3);
    EXPECT_EQ(ana.Game().carasunlock[1], 1);
    EXPECT_TRUE(ana.sees("Elemento Desbloqueado"));
    EXPECT_TRUE(ana.sees("cara1.png"));
    EXPECT_EQ(ana.timesLogged("SONIDO 12"), 1);

    ana.Game().nivel = 13;
    terminaRonda(ana, 78'000);
    // Level 14 opens its own item and nothing else: entry 1 stays shut because the level was set
    // by hand.
    EXPECT_THAT(ana.Game().patibulerasunlock, testing::ElementsAre(1, 0, 1, 0, 1));
    EXPECT_TRUE(ana.sees("patibulera03.png"));

    ana.Game().nivel = 24;
    // 24 is the last level, so there is no step to show and the returned group is empty.
    EXPECT_FALSE(terminaRonda(ana, 5'000'000'000));
    EXPECT_EQ(ana.Game().nivel, 24);
}

TEST(Unlocks, ItsLayerGoesAtTheFirstTouchAndLetsItThrough) {
    Jugador ana;
    // One short of the 3000 that level 2 needs.
    const Group paso = terminaRonda(ana, 2999);
    ASSERT_TRUE(paso);
    ana.press("botones/12.png");
    EXPECT_FALSE(paso);
    EXPECT_EQ(ana.Game().nivel, 1);
    ana.waitFor("CARITAS");
}

TEST(Unlocks, APopupStopsBlockingEvenIfARoundStartsUnderIt) {
    // From 1 the popup announces a level alone, and from 2 an item as well.
    for (const int nivel : {1, 2}) {
        Jugador ana;
        ana.Game().nivel = nivel;
        terminaRonda(ana, 5000);
        ana.wait(600ms);
        ana.app().manager.cancelAll();
        ana.press("botones/12.png");
        ana.wait(5s);
        EXPECT_FALSE(ana.sees("CARITAS"));
        EXPECT_FALSE(ana.sees("miniribbon.png"));
        ana.press("botones/12.png");
        ana.waitFor("CARITAS");
    }
}

}  // namespace
}  // namespace progression
