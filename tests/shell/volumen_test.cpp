/*
 * Checks that one switch button plays two roles, taking the music switch through both. While the
 * music is on, the press opens the volume panel; while it is off, the press turns it back on
 * without a panel. The effects' settings must stay untouched throughout.
 */
#include "shell/volumen.hpp"

#include "shell/app.hpp"
#include "support/player.hpp"

namespace shell {
namespace {

TEST(Volumen, ASwitchOpensThePanelWhileOnAndTurnsOnWhileOff) {
    support::Player ana({.record = R"({"bienvenida": true})"});
    ana.wait(7s);
    const Registro& Game = ana.app().Game;
    ponInterruptores(ana.app(), ana.app().stage.group(), {.sonido = {50, 50}, .musica = {100, 50}});

    // The music's row is the later one, so its names are the topmost.
    ana.press("botones/23.png");
    ana.press("70");
    EXPECT_DOUBLE_EQ(Game.maxmusica, 0.7);
    EXPECT_DOUBLE_EQ(Game.maxefectos, 1);
    ana.press("Apagar");
    ana.wait(500ms);
    EXPECT_TRUE(ana.sees("Encender"));
    EXPECT_TRUE(Game.sonido);
    EXPECT_FALSE(ana.app().MASTER.sonando(Sonido::MusicaMenu));
    ana.press("botones/09.png");

    ana.press("botones/23.png");
    EXPECT_FALSE(ana.sees("Controla el Volumen"));
    EXPECT_TRUE(ana.app().MASTER.sonando(Sonido::MusicaMenu));
    // Switching back on also restores full volume, so the 0.7 chosen earlier is not kept.
    EXPECT_DOUBLE_EQ(Game.maxmusica, 1);
}

}  // namespace
}  // namespace shell
