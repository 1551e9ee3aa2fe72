// The second generation's hub when a login, the network or the friends are missing.
#include "legacy/segunda/sala.hpp"

#include <gtest/gtest.h>

#include "support/player.hpp"

namespace legacy::segunda {
namespace {

using namespace shell::vocabulario;

constexpr const char* kLogueada = R"({"bienvenida":true,"idusuario":"1"})";

TEST(SalaDeJuegos, EveryDeadEndLeadsBackToTheMenu) {
    // Each row gets one step further. Without an idusuario the login is asked for even though the
    // network answers; with one, an unanswered fecha.php reads as no connection; with both in
    // place, the maintenance notice is what remains.
    const struct {
        const char* registro;
        bool internet;
        const char* titulo;
        const char* salida;
    } casos[] = {
        {R"({"bienvenida":true})", true, "Debes estar conectado", "botones/09.png"},
        {kLogueada, false, "Desconectado", "Entendido"},
        {kLogueada, true, "Mantenimiento", "Seré Paciente!"},
    };
    for (const auto& caso : casos) {
        support::Player ana({.record = caso.registro});
        if (caso.internet) ana.web.answer("fecha.php", "");
        ana.wait(7s);
        ana.open("multiplayer");
        ana.waitFor(caso.titulo);
        ana.waitAndPress(caso.salida);
        ana.wait(1s);
        EXPECT_FALSE(ana.sees(caso.titulo));
        // The notice being gone is not enough: this press must take the menu's modosolitario.png
        // off the screen, which shows that the menu takes touches again.
        ana.press("botones/12.png");
        ana.waitUntilGone("modosolitario.png");
    }
}

struct PanelDeLaSala : testing::Test {
    // Puts the panel straight on the stage, past the menu. An answer for the friends list has to
    // be registered before this call, since the half second is the time it gets to arrive.
    void abre() {
        ana.wait(7s);
        sala::nuevo(ana.app(), ana.app().stage.group(), {.busca = [this] { ++busquedas; }});
        ana.wait(500ms);
    }

    support::Player ana{{.record = kLogueada}};
    int busquedas = 0;
};

TEST_F(PanelDeLaSala, WithoutTheFriendsListOnlyTheRulesAreOffered) {
    abre();
    EXPECT_TRUE(ana.seesPart("DESCONECTADO!"));
    EXPECT_TRUE(ana.sees("Tu Código es Estamos Procesando tu código..."));
    EXPECT_FALSE(ana.sees("Buscar Oponente"));

    ana.press("Ver Reglas");
    EXPECT_FALSE(ana.sees("Sala de Juegos"));
    ana.drag({160, 380}, {160, 120});
    ana.waitFor("AHORA, A JUGAR!");
    ana.press("Entendido");
    EXPECT_TRUE(ana.sees("Sala de Juegos"));
}

TEST_F(PanelDeLaSala, TheSearchWaitsForOneProbeAtATime) {
    ana.web.answer("amigosonline.php", R"({"data":[]})");
    abre();
    EXPECT_TRUE(ana.sees("No tienes amigos jugando"));
    ana.press("Buscar Oponente");
    ana.waitAndPress("Entendido");
    // fecha.php has no answer yet, so the probe ends in a notice and busca is not called.
    EXPECT_EQ(busquedas, 0);

    ana.web.answer("fecha.php", "");
    ana.press("Buscar Oponente");
    // Pressed again with no wait between, while the first probe is still out: two presses must
    // give one call to busca.
    ana.press("Buscar Oponente");
    ana.wait(100ms);
    EXPECT_EQ(busquedas, 1);
}

}  // namespace
}  // namespace legacy::segunda
