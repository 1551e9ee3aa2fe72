/*
 * Exercises helpers that the game's screens share: sound channels, the idle voice, adverts, the
 * mini hint, justified text and animated faces. The fixture waits until the main menu is clear of
 * credits, so object counts and timings start from a quiet state. The tests then let simulated
 * time pass and look at channels, record fields or displayed objects, since these effects unfold
 * over seconds.
 */
#include <gmock/gmock.h>

#include "shell/app.hpp"
#include "shell/carita.hpp"
#include "shell/justify.hpp"
#include "shell/minipista.hpp"
#include "support/player.hpp"

namespace shell {
namespace {

// A game at its main menu, with the credits gone.
class Servicios : public testing::Test {
protected:
    Servicios() { ana.wait(6100ms); }

    bool suenaElCanal(int canal) const { return app.plataforma.audio->playing(canal); }

    // Declared before the references below, which are bound from it.
    support::Player ana{{.record = R"({"bienvenida":true,"lavox":42})"}};
    App& app = ana.app();
    Master& MASTER = app.MASTER;
};

TEST_F(Servicios, ASilencedEffectStillTakesItsTurnOnTheRotatingChannels) {
    app.Game.sonido = false;
    bool termino = false;
    // With sonido off this makes no sound, yet it uses up channel 24, so the next sound lands on
    // 25.
    MASTER.suena(Sonido::Madera, 0, [&] { termino = true; });
    MASTER.suena(Sonido::Barbaro, kSinFin);
    EXPECT_FALSE(suenaElCanal(24));
    // 14 s is inside the 15 s limit and the further 1.5 s passes it, even for an endless loop.
    ana.wait(14s);
    EXPECT_TRUE(suenaElCanal(25));
    ana.wait(1500ms);
    EXPECT_FALSE(suenaElCanal(25)) << "cut after 15 s, loop or not";
    // The callback of the silenced effect does not run either.
    EXPECT_FALSE(termino);
}

TEST_F(Servicios, TheIdleVoiceWaitsForSilenceAndGoesRoundItsCycle) {
    // Three rounds of a tap and 19 s leave lavox at 42, though 57 s pass in all.
    for (int i = 0; i < 3; ++i) {
        ana.tap({5, 200});
        ana.wait(19s);
    }
    EXPECT_EQ(app.Game.lavox, 42);
    // The idle voice must survive cancelAll: 13 s later it has moved on to 43, and in time the
    // number wraps round to 31.
    app.manager.cancelAll();
    ana.wait(13s);
    EXPECT_EQ(app.Game.lavox, 43);
    ana.waitUntil([&] { return app.Game.lavox == 31; });
}

TEST_F(Servicios, FourVideosARunAndANewAdvertDropsTheWaitingCallback) {
    int vistos = 0;
    const auto cuenta = [&](bool visto) { vistos += visto; };
    for (int i = 0; i < 4; ++i) {
        MASTER.anuncios.Video(cuenta);
        // The fourth video's callback is still waiting when this advert replaces it, so vistos
        // stays at 3. The video has been used up all the same, and a fifth is refused.
        if (i == 3) MASTER.anuncios.interstitial();
        ana.waitAndPress("botones/09.png");
        ana.wait(100ms);
    }
    EXPECT_EQ(vistos, 3);
    MASTER.anuncios.Video(cuenta);
    EXPECT_TRUE(ana.sees("Ooops!"));
}

TEST_F(Servicios, TheMiniHintBlocksUntilTouchedAndExplainsItselfFourTimes) {
    const std::size_t objetos = app.display.objectCount();
    for (int vez = 1; vez <= 5; ++vez) {
        muestraMiniPista(app);
        // Set after the hint was requested, so the text must be read when the hint appears, not
        // when it is asked for.
        MASTER.pista = "¡Qué bicho! Vive en el mar.";
        ana.wait(2100ms);
        EXPECT_TRUE(ana.sees("¡Qué bicho!"));
        EXPECT_EQ(bool(ana.seesPart("Toca para quitar")), vez <= 4);
        // The hint lies over the menu, so this touch closes it instead of opening multiplayer, and
        // each object it made must be gone afterwards.
        ana.press("modomultijugador.png");
        ana.wait(2600ms);
        EXPECT_EQ(app.display.objectCount(), objetos);
    }
    muestraMiniPista(app);
    ana.wait(2100ms);
    EXPECT_FALSE(ana.sees("pliego.png")) << "no round started";
}

TEST_F(Servicios, JustifiedLinesReachBothMarginsExceptTheLast) {
    for (const bool rtl : {false, true}) {
        const auto palabras =
            justifyFull(app, app.stage,
                        {.text = "un\ndos  tres electroencefalografista y fin", .maxWidth = 80, .rtl = rtl})
                .children();
        ASSERT_EQ(palabras.size(), 6);
        // Distance from the starting margin to the word's far edge, so that the same checks serve
        // both directions.
        const auto final = [&](int i) {
            return rtl ? 80 - palabras[i].bounds().left : palabras[i].bounds().right;
        };
        // The lines are "un dos tres", the long word, and "y fin": a newline or a double space
        // only separates words. "tres" is pushed out to 80, the long word stands alone at the
        // starting margin, and "fin" stays under 40 because the last line is not stretched.
        EXPECT_NEAR(final(2), 80, 1e-6);
        EXPECT_NEAR(final(3), palabras[3].width(), 1e-6);
        EXPECT_LT(final(5), 40);
        EXPECT_NEAR(palabras[5].bounds().top, 2 * palabras[0].height(), 1e-6);
    }
    EXPECT_TRUE(justifyFull(app, app.stage, {.text = " \n"}).children().empty());
}

TEST_F(Servicios, TerrorEndsKnockedOutUnlessToldToStop) {
    carita::nuevo(app, app.stage, app.centro, carita::Expresion::Terror);
    carita::nuevo(app, app.stage, app.centro, carita::Expresion::Terror, {.pararAntes = true});
    ana.wait(1s);
    // Both faces go through the same stage at first; by 4 s they have parted, one on each final
    // picture.
    EXPECT_EQ(ana.count("gestos_7.png"), 2);
    ana.wait(3s);
    EXPECT_EQ(ana.count("gestos_8.png"), 1);
    EXPECT_EQ(ana.count("gestos_9.png"), 1);
}

}  // namespace
}  // namespace shell
