/*
 * Opens the modules by name, one after another, in a single running game. Each must show its own
 * telltale picture or text, and each must begin on a clean menu, without the screens, the shifted
 * stage or the pending timers of the one before. The online mode is the exception, as its screens
 * have to survive the others.
 */
#include "leftovers/mesa.hpp"

namespace leftovers {
namespace {

using Muestras = Mesa;

TEST_F(Muestras, EveryModuleOpensByItsName) {
    const std::pair<const char*, const char*> casos[]{
        {"VS", "spacio letra.png"},      {"gano", "Palabra Completada"},
        {"cuadrado", "botoncuadro.png"}, {"customfont", "letrasynumeroscolores.png"},
        {"calabozo.justify", "verdugo"}, {"baile", "brazo.png"},
        {"halo", "halo001.png"},         {"calabozo", "RATON1.png"},
    };
    for (const auto& [modulo, senal] : casos) {
        // Counted beforehand, because the menu or an earlier module may already show the same
        // picture.
        const int antes = ana.count(senal);
        ana.open(modulo);
        ana.wait(1s);
        EXPECT_GT(ana.count(senal), antes) << modulo;
    }
}

TEST_F(Muestras, EachOpensOnTheMenuAloneWhateverCameBefore) {
    ana.open("halo");
    ana.open("VS");
    ana.wait(1s);
    ana.open("reglas");
    ana.wait(1s);
    EXPECT_EQ(ana.count("halo001.png"), 0);
    EXPECT_EQ(ana.count("tecla negra.png"), 0);
    EXPECT_EQ(app.capas.grupoescenario.y(), 0);
    EXPECT_TRUE(ana.sees("modosolitario.png"));
    EXPECT_TRUE(ana.sees("Entendido"));

    // What the last one had pending does not come later.
    ana.open("AnimaOnline");
    ana.open("baile");
    // Long enough for whatever AnimaOnline had planned to show itself, had opening baile not
    // cancelled it.
    ana.wait(20s);
    EXPECT_EQ(ana.count("patibuleramadera.png"), 0);
    EXPECT_EQ(ana.count("salpicadura.png"), 0);
    EXPECT_TRUE(ana.sees("brazo.png"));
}

// The mode lives for the rest of the run in groups of its own, which are no sample's.
TEST_F(Muestras, TheOnlineModeKeepsItsScreensThroughThem) {
    ana.web.answer("fecha.php", "");
    const auto abreElDuelo = [this] {
        app.pantallas.multijugador();
        ana.wait(2s);
        return ana.sees("APUESTA");
    };
    ASSERT_TRUE(abreElDuelo());
    ana.open("reglas");
    ana.open("baile");
    EXPECT_TRUE(ana.sees("brazo.png"));
    // The second visit must find the mode's screens usable after two samples have cleared the
    // stage.
    EXPECT_TRUE(abreElDuelo());
}

}  // namespace
}  // namespace leftovers
