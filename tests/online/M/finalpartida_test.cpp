/*
 * Plays the closing scene of an online match, and the bar with crowns and level, by letting time
 * pass in measured waits. Final puts two devices in Mesa's group and hands them to the scene,
 * which drops the loser's head, settles the bet in Game and offers REVANCHA and LOBBY. The
 * callbacks lead back to the fixture: a rematch is counted, while the lobby empties the group and
 * takes the scene with it. The bar is also tested alone, through the digit pictures and filled
 * slots it puts on screen.
 */
#include "online/M/finalpartida.hpp"

#include "online/M/barra_superior.hpp"
#include "online/M/mesa.hpp"

namespace online {
namespace {

constexpr Bounds kCoronas{48, 10, 100, 28};
constexpr Bounds kNivel{20, 30, 38, 45};

struct Final : Mesa {
    using Mesa::Mesa;

    void empieza(Resultado resultado) {
        par = ponDispositivos(app(), grupo.group({0, -40}), {.cara = 6}, {});
        pantalla =
            finalpartida::nuevo(app(), grupo, data.partida, resultado, par.izquierda, par.derecha,
                                {.revancha = [this] { ++revanchas; }, .lobby = [this] { grupo.clear(); }});
    }

    Dispositivos par;
    Owned<FinalPartida> pantalla;
    int revanchas = 0;
};

TEST(FinalPartida, AVictoryBeheadsTheOpponentAndPaysOut) {
    Final ana;
    bool tocado = false;
    // Lies under the scene, where the tap at {30, 500} would reach it; the scene has to swallow
    // touches meant for what is below.
    ana.grupo.rect({.size = {50, 50}, .at = {30, 500}}).onPress({.began = [&] { tocado = true; }});
    ana.empieza(Resultado::Victoria);
    const double cuello = ana.par.derecha.cara.y();
    ana.wait(5900ms);
    ana.tap({30, 500});
    EXPECT_FALSE(tocado);
    // The right head, still at its neck, is the measure: the left one is the opponent's and must
    // end more than 50 lower.
    EXPECT_GT(ana.par.izquierda.cara.y(), cuello + 50);
    EXPECT_EQ(ana.par.derecha.cara.y(), cuello);
    EXPECT_TRUE(ana.sees("V") && ana.sees("\"RATA\"") && ana.sees("gente."));
    EXPECT_EQ(ana.sono(Sonido::Win), 1);

    ana.wait(1500ms);
    EXPECT_TRUE(ana.sees("+100"));
    // +100 is already announced while the bar still reads the old sum; the bet is counted in by
    // the time REVANCHA can be pressed.
    EXPECT_EQ(ana.cifrasEn(kCoronas), "1,000");
    ana.waitAndPress("REVANCHA");
    EXPECT_EQ(ana.cifrasEn(kCoronas), "1,100");
    EXPECT_EQ(std::tuple(ana.Game.coronas, ana.Game.ganados, ana.Game.perdidos, ana.Game.xp),
              std::tuple(1100, 1, 0, 2000));
    EXPECT_EQ(ana.web.last("updateleaderboard.php").param("score"), "2000");
    EXPECT_EQ(ana.web.count("/update.php"), 1);
    EXPECT_EQ(ana.revanchas, 1);
    EXPECT_FALSE(ana.sees("REVANCHA") || ana.sees("patibuleramadera.png"));
}

TEST(FinalPartida, TheTilesClearTheSidesAndTheButtonsStayLow) {
    for (const Size pixels : {Size{640, 960}, Size{1080, 2400}}) {
        SCOPED_TRACE(pixels.h);
        Final ana(pixels);
        ana.empieza(Resultado::Victoria);
        ana.waitFor("REVANCHA");
        EXPECT_GT(ana.find("V").bounds.centre().x, 30);
        const double alto = ana.find("REVANCHA").bounds.centre().y / ana.app().H;
        EXPECT_THAT(alto, testing::AllOf(testing::Gt(0.65), testing::Lt(0.9)));
    }
}

TEST(FinalPartida, ADefeatChargesTheBetAndARematchNeedsItAgain) {
    // A bet of 100 leaves 200 at exactly enough for a rematch and 199 one crown short; 40 goes to
    // 0, not to -60.
    for (const auto& [antes, despues] : {std::pair{200, 100}, {199, 99}, {40, 0}}) {
        Final ana;
        ana.Game.coronas = antes;
        ana.empieza(Resultado::Derrota);
        ana.waitAndPress("REVANCHA");
        EXPECT_EQ(std::tuple(ana.Game.coronas, ana.Game.ganados, ana.Game.perdidos, ana.Game.xp),
                  std::tuple(despues, 0, 1, 400));
        EXPECT_EQ(ana.cifrasEn(kCoronas), std::to_string(despues));
        EXPECT_EQ(ana.web.count("/update.php"), 2);
        EXPECT_EQ(ana.sono(Sonido::Tristeza), 1);

        const bool alcanza = despues >= 100;
        EXPECT_EQ(ana.revanchas, alcanza ? 1 : 0);
        // EXPECT_NE on two booleans: the notice stands beside the button exactly when the crowns
        // do not suffice.
        EXPECT_NE(ana.sees("CORONAS INSUFICIENTES") && ana.sees("REVANCHA"), alcanza);
    }
}

TEST(FinalPartida, AnOpponentWhoLeftDuringTheSceneIsOfferedNoRematch) {
    Final ana;
    ana.empieza(Resultado::Victoria);
    // Called before the buttons are up, so it must still hold when they appear; LOBBY then takes
    // the middle, x 160.
    ana.pantalla.get()->ocultaRevancha();
    ana.waitFor("LOBBY");
    EXPECT_FALSE(ana.sees("REVANCHA"));
    EXPECT_NEAR(ana.find("btnrojo.png").bounds.centre().x, 160, 0.01);
    ana.press("LOBBY");
    EXPECT_FALSE(ana.pantalla.get());
}

TEST(FinalPartida, RemovedInMidSceneItLeavesNothingRunning) {
    Final ana;
    ana.empieza(Resultado::Derrota);
    // Stops before the loss is booked; the ten seconds after would bring out a timer that was
    // still alive.
    ana.wait(2300ms);
    ana.grupo.clear();
    ana.wait(10s);
    EXPECT_EQ(ana.sono(Sonido::Tristeza), 0);
    EXPECT_EQ(ana.Game.perdidos, 0);
}

TEST(BarraSuperior, ClimbsOneLevelAtATime) {
    Mesa ana;
    ana.Game.xp = 1500;
    BarraSuperior& barra = *barraSuperior(ana.app(), ana.grupo).get();
    barra.avanzaXp();
    // Comes while the first climb is under way. 1500 + 4250 = 5750, as the call without an
    // argument adds nothing, and the badge passes through 2 before it ends at 3.
    barra.avanzaXp(4250);
    ana.wait(950ms);
    EXPECT_EQ(ana.count("slotllenado.png"), 11);
    ana.wait(1300ms);
    EXPECT_EQ(ana.cifrasEn(kNivel), "2");

    ana.wait(10s);
    EXPECT_EQ(std::tuple(ana.Game.xp, ana.Game.nivel), std::tuple(5750, 3));
    EXPECT_EQ(ana.count("slotllenado.png"), 6);
    EXPECT_EQ(ana.web.count("/update.php"), 3);
}

// The number is drawn small to fit its badge; the flourish must not blow it up from there.
TEST(BarraSuperior, TheNewLevelPulsesOnlySlightly) {
    Mesa ana;
    ana.Game.xp = 2500;
    BarraSuperior& barra = *barraSuperior(ana.app(), ana.grupo).get();
    barra.avanzaXp();
    ana.wait(600ms);
    const auto alto = [&ana] {
        double alto = 0;
        for (const platform::VisibleNode& nodo : ana.pilot().scene()) {
            if (nodo.image.starts_with("top/numeros/") && kNivel.contains(nodo.bounds.centre()))
                alto = std::max(alto, nodo.bounds.height());
        }
        return alto;
    };
    const double antes = alto();
    barra.avanzaXp(1000);
    double mayor = 0;
    for (int paso = 0; paso < 50; ++paso) {
        ana.wait(50ms);
        mayor = std::max(mayor, alto());
    }
    // Without this, a badge whose digits were not found would measure 0 both times and pass.
    EXPECT_GT(antes, 0);
    EXPECT_LE(mayor, 1.03 * antes);
    EXPECT_EQ(ana.cifrasEn(kNivel), "2");
}

TEST(BarraSuperior, TheLobbyLowersALevelButNeverRaisesOne) {
    struct Caso {
        int nivel;
        std::int64_t xp;
        int corregido;
        int ranuras;
    };
    Mesa ana;
    BarraSuperior& barra = *barraSuperior(ana.app(), ana.grupo).get();
    ana.wait(1s);
    // 4000 belongs to level 2, so a recorded 5 comes down to 2, while a recorded 1 stays and shows
    // its bar full, 22 slots. Level 24 stays too, with a full bar.
    for (const Caso& caso : {Caso{5, 4000, 2, 11}, {1, 4000, 1, 22}, {24, 1'000'000'000, 24, 22}}) {
        ana.Game.nivel = caso.nivel;
        ana.Game.xp = caso.xp;
        barra.muestraXp();
        EXPECT_EQ(ana.Game.nivel, caso.corregido);
        EXPECT_EQ(ana.cifrasEn(kNivel), std::to_string(caso.corregido));
        EXPECT_EQ(ana.count("slotllenado.png"), caso.ranuras);
    }
}

}  // namespace
}  // namespace online
