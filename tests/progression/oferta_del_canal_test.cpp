/*
 * Walks a player through the channel offer: accept it, follow links inside the page viewer, close
 * it, then look at the hints and the saved state. Pages count within one visit, and the reward has
 * to survive a restart.
 */
#include "progression/oferta_del_canal.hpp"

#include "progression/jugador.hpp"

namespace progression {
namespace {

void visita(Jugador& ana, int paginas) {
    ana.web.answer("canal", R"(<title>Canal</title><a href="canal-otra.html">Siguiente</a>)");
    checkYoutube(ana.app());
    ana.press("SUSCRIBIRME!");
    // The first page counts as seen, so six pages take five presses.
    for (int vistas = 1; vistas < paginas; ++vistas) ana.waitAndPress("Siguiente");
    ana.waitAndPress("btncerrar.png");
}

TEST(OfertaDelCanal, SixPagesEarnTheRewardOnceAndItIsSaved) {
    Jugador ana;
    visita(ana, 5);
    EXPECT_FALSE(ana.Game().checkedYoutube);
    EXPECT_EQ(ana.Game().pistas, 3);

    // The five pages seen before do not carry over: this visit opens six of its own.
    visita(ana, 6);
    EXPECT_TRUE(ana.sees("BIEN!"));
    ana.restartAfterCrash();
    EXPECT_EQ(ana.Game().pistas, 6);
    EXPECT_EQ(ana.Game().pistasletra, 8);
    checkYoutube(ana.app());
    EXPECT_FALSE(ana.sees("OFERTA DE YOUTUBE"));
}

TEST(OfertaDelCanal, APageThatFailsOrComesLateDoesNoHarm) {
    Jugador ana;
    ana.web.hold("canal");
    // The first round fails with a 500 and shows the message; the second gets no answer at all. In
    // both, the close button is still absent at 7.9 s and must come later.
    for (const bool tarde : {false, true}) {
        checkYoutube(ana.app());
        ana.press("SUSCRIBIRME!");
        if (!tarde) ana.web.release("canal", {.status = 500});
        ana.wait(7900ms);
        EXPECT_EQ(ana.count("No se pudo abrir la página"), tarde ? 0 : 1);
        EXPECT_TRUE(ana.sees("CONFIRMANDO SUSCRIPCIÓN"));
        EXPECT_FALSE(ana.sees("btncerrar.png"));
        ana.waitAndPress("btncerrar.png");
    }
    // The page was closed by now, so the late body must not appear.
    ana.web.release("canal", {.body = "<p>Tarde"});
    ana.wait(100ms);
    EXPECT_FALSE(ana.sees("Tarde"));
    EXPECT_FALSE(ana.Game().checkedYoutube);
}

TEST(OfertaDelCanal, LeftOpenItDoesNotGrow) {
    Jugador ana;
    checkYoutube(ana.app());
    ana.wait(3s);
    const std::size_t antes = ana.objetos();
    ana.wait(20s);
    EXPECT_LT(ana.objetos(), antes + 50);
}

}  // namespace
}  // namespace progression
