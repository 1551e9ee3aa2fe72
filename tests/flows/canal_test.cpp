// The channel offer against the pages that the server really hands out.
#include "progression/oferta_del_canal.hpp"
#include "server/sandbox/local_server.hpp"
#include "shell/app.hpp"
#include "support/player.hpp"

namespace {

using namespace std::chrono_literals;

struct Canal : testing::Test {
    // Presses the links in the order given and then closes the offer; an empty list closes it at
    // once.
    void visita(std::initializer_list<const char*> enlaces) {
        progression::checkYoutube(ana.app());
        ana.waitAndPress("SUSCRIBIRME!");
        EXPECT_TRUE(ana.waitUntilGone("El castillo, el sol y la plaza en fiestas")) << "the banner came";
        for (const char* enlace : enlaces) ana.waitAndPress(enlace);
        ana.waitAndPress("btncerrar.png");
    }

    // The server must stay above the player, whose initialiser asks it for its address.
    server::LocalServer servidor;
    support::Player ana{{.record = R"({"bienvenida":true})", .server = servidor.url()}};
};

TEST_F(Canal, LeavingAtOnceOrSubscribingUnreadGivesNothing) {
    visita({});
    // The whole subscription, but with no entry opened first.
    visita({"Suscribirme", "Confirmar", "Sí, avisarme"});
    EXPECT_FALSE(ana.app().Game.checkedYoutube);
}

TEST_F(Canal, AnEntryAndTheSubscriptionEarnTheReward) {
    // Read before the visit, so the check measures the three hints gained and does not depend on
    // how many a new record holds.
    const int pistas = ana.app().Game.pistas;
    visita({"El teclado: cada letra cuenta", "Volver al canal", "Suscribirme", "Confirmar", "Ahora no"});
    EXPECT_TRUE(ana.seesPart("GRACIAS POR SUSCRIBIRTE!"));
    EXPECT_TRUE(ana.app().Game.checkedYoutube);
    EXPECT_EQ(ana.app().Game.pistas, pistas + 3);
}

}  // namespace
