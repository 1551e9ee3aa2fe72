/*
 * Plays whole launches through a simulated player and checks what start-up shows, which requests
 * it makes and when touches get through. A test builds a Player, often from a saved record, then
 * moves time on with wait, because replies arrive and boxes open as time passes. Tests that script
 * a web reply do so before their first wait. restart() carries the record into the next launch,
 * which lets the first test follow one player through three starts.
 */
#include <gmock/gmock.h>

#include "shell/app.hpp"
#include "support/player.hpp"

namespace shell {
namespace {

using support::Player;

constexpr const char* kVeterano = R"({"bienvenida":true})";
// Just past the credits: in the first test a press 1 s + 4.9 s = 5.9 s after launch is still
// swallowed, while one at 6.1 s reaches the menu.
constexpr Millis kCreditos = 6100ms;

TEST(Arranque, TheWelcomeReturnsUntilItsButtonIsPressedAndThenTheCreditsDo) {
    Player ana;
    ana.waitAndPress("Ver Política de Privacidad");
    EXPECT_THAT(ana.platform().system.lastOpenedUrl(), testing::EndsWith("/vuzezezuruza/politica.html"));
    EXPECT_EQ(ana.app().Game.apertura, 0);
    EXPECT_EQ(ana.web.count("/php/"), 1) << "only the status check";

    ana.restart();
    ana.waitAndPress("Empezar a Jugar!");
    EXPECT_FALSE(ana.sees("Bienvenid@"));
    EXPECT_TRUE(ana.app().MASTER.sonando(Sonido::MusicaMenu));

    ana.restart();
    ana.wait(1s);
    EXPECT_TRUE(ana.sees("AGRADECIMIENTOS ESPECIALES"));
    ana.wait(4900ms);
    ana.press("modomultijugador.png");
    EXPECT_FALSE(ana.sees("Verifica tu conexión"));
    ana.wait(200ms);
    ana.press("modomultijugador.png");
    EXPECT_TRUE(ana.sees("Verifica tu conexión"));
    // The first start read 0 and two restarts have added one each.
    EXPECT_EQ(ana.app().Game.apertura, 2);
}

TEST(Arranque, TheOnlineGateFollowsTheStatusReplyAndTheLogin) {
    // The 500 row carries a body that would open the gate, so it shows that the status outranks
    // the body. The text "2" is read like a number. An object without the field passes the status
    // check and stops at the login, since kVeterano has no idusuario.
    const struct {
        support::Reply estado;
        const char* caja;
    } casos[] = {{{.error = true}, "Verifica tu conexión"},
                 {{.body = "<html>"}, "Verifica tu conexión"},
                 {{.status = 500, .body = R"({"multijugador":1})"}, "Verifica tu conexión"},
                 {{.body = R"({"multijugador":0})"}, "Fuera de Servicio"},
                 {{.body = R"({"multijugador":"2"})"}, "MANTENIMIENTO"},
                 {{.body = "{}"}, "Inicia Sesión"}};
    for (const auto& [estado, caja] : casos) {
        Player ana({.record = kVeterano});
        ana.web.reply("appversion.php?version=3", estado);
        ana.wait(kCreditos);
        ana.press("modomultijugador.png");
        EXPECT_TRUE(ana.sees(caja));
    }

    Player ana({.record = R"({"bienvenida":true,"idusuario":"7"})"});
    ana.web.answer("appversion.php", R"({"multijugador":1,"actualiza":false})");
    bool dentro = false;
    // Replacing the screen's callback records that the gate let the player in without building the
    // real multiplayer screen.
    ana.app().pantallas.multijugador = [&] { dentro = true; };
    ana.wait(kCreditos);
    ana.press("modomultijugador.png");
    EXPECT_TRUE(dentro);
    EXPECT_FALSE(ana.sees("modosolitario.png"));
}

TEST(Arranque, WithNoServerListeningNothingIsLeftBlocked) {
    Player ana({.record = R"({"bienvenida":true,"idusuario":"7"})", .server = "http://127.0.0.1:1"});
    EXPECT_TRUE(ana.sees("logo-01.png")) << "before any request has ended";
    ana.wait(kCreditos);
    EXPECT_EQ(ana.timesLogged("error de conexion"), 1);

    // Each press here depends on the box before it having gone: 09 closes the connection notice,
    // "Ok, Gracias!" the multiplayer one, and the solo game must then open with no server at all.
    ana.press("botones/06.png");
    ana.waitForPart("No pudimos conectar");
    ana.press("botones/09.png");
    ana.press("modomultijugador.png");
    ana.waitAndPress("Ok, Gracias!");
    ana.press("modosolitario.png");
    ana.waitFor("escudocaballero.png");
}

TEST(Arranque, ANewerVersionIsAnnouncedAndTheDesktopOpensNoStore) {
    Player ana({.record = kVeterano});
    ana.web.answer("appversion.php", R"({"actualiza":0})");
    ana.waitAndPress("ACTUALIZAR!");
    ana.waitUntilGone("NUEVA VERSIÓN");
    EXPECT_EQ(ana.platform().system.lastOpenedUrl(), "");
}

TEST(Arranque, TheChannelOfferComesOnlyFromTheFourthStartAndUntilItIsRewarded) {
    const auto ofertas = [](const char* registro) {
        int vistas = 0;
        // The offer is drawn by chance, so ten seeds are tried and the count is held only between
        // the extremes.
        for (std::uint64_t semilla = 1; semilla <= 10; ++semilla) {
            Player ana({.record = registro, .seed = semilla});
            ana.wait(5100ms);
            vistas += ana.count("OFERTA DE YOUTUBE");
        }
        return vistas;
    };
    EXPECT_EQ(ofertas(R"({"apertura":1})"), 0);
    EXPECT_EQ(ofertas(R"({"apertura":9,"checkedYoutube":true})"), 0);
    // The third start leaves apertura at 2, so a launch from this record is the fourth. The record
    // with 1 above makes a third start.
    EXPECT_THAT(ofertas(R"({"apertura":2})"), testing::AllOf(testing::Gt(0), testing::Lt(10)));
}

TEST(Arranque, TheBackKeyAsksBeforeLeaving) {
    Player ana({.record = kVeterano});
    ana.wait(kCreditos);
    ana.back();
    ana.press("Me Quedo");
    ana.wait(100ms);
    EXPECT_FALSE(ana.pilot().exited());
    // Asking again also proves that "Me Quedo" closed the first box.
    ana.back();
    ana.press("Me Voy");
    ana.wait(100ms);
    EXPECT_TRUE(ana.pilot().exited());
}

TEST(Arranque, RebuildingTheMenuAddsNothing) {
    Player ana({.record = kVeterano});
    ana.wait(kCreditos);
    // Counted once the credits are gone, or their removal would shift the total.
    const std::size_t objetos = ana.platform().display.objectCount();
    for (int i = 0; i < 3; ++i) ana.app().MASTER.APARECEMENU();
    EXPECT_EQ(ana.platform().display.objectCount(), objetos);
    EXPECT_EQ(ana.app().capas.grupoescenario.children().size(), 8);
}

TEST(Arranque, APushShowsAToastThatOutlivesCancelAll) {
    Player ana({.record = kVeterano, .launchedByNotification = true});
    ana.wait(1s);
    EXPECT_EQ(ana.texts().back(), "Tienes un\nnuevo mensaje") << "in front of the credits";
    ana.platform().push->deliver({});
    // Both toasts must still be there a second later, and both gone 3.1 s after that. Whatever
    // removes them therefore has to survive cancelAll, or they would stay on screen for good.
    ana.app().manager.cancelAll();
    ana.wait(1s);
    EXPECT_EQ(ana.count("Tienes un\nnuevo mensaje"), 2);
    ana.wait(3100ms);
    EXPECT_EQ(ana.count("Tienes un\nnuevo mensaje"), 0);
}

}  // namespace
}  // namespace shell
