/*
 * Plays the category menu through a simulated player: pulling the chain to leave, and tapping
 * shields to start a round. The stored counters show whether a word was really dealt, which the
 * screen alone would not prove. The waits let the menu and its gate finish moving before the next
 * check.
 */
#include "shell/app.hpp"
#include "support/solo_player.hpp"

namespace {

using namespace shell::vocabulario;
using support::SoloPlayer;

void pullChain(SoloPlayer& player, double distance) {
    const Vec ring{player.app().W - 28, 35};
    player.drag(ring, ring + Vec{0, distance});
    player.wait(2s);
}

TEST(MenuCategorias, OnlyAPullOfMoreThanTwentyLeavesAndTheHintShowsThreeTimes) {
    // Two showings are already on record, so this visit shows the hint for the last time and
    // brings the count to 3.
    SoloPlayer player(R"({"tireparasubir": 2})");
    player.openCategories();
    player.wait(1500ms);
    EXPECT_TRUE(player.sees("¡Tire para subir!"));
    // A pull of exactly 20 is not enough; 21 is.
    pullChain(player, 20);
    EXPECT_TRUE(player.sees("Geografía"));
    pullChain(player, 21);
    EXPECT_FALSE(player.sees("Geografía"));

    player.openCategories();
    player.wait(1500ms);
    EXPECT_FALSE(player.sees("¡Tire para subir!"));
    EXPECT_EQ(player.app().Game.tireparasubir, 3);
}

TEST(MenuCategorias, ADragOrACompletedCategoryStartsNoRound) {
    SoloPlayer player;
    Registro& game = player.app().Game;
    // As many words played as the deck holds marks the first category as completed.
    game.tpalabras[0] = static_cast<int>(game.PaquetePalabras[0].size());
    player.openCategories();

    const Vec shield = player.find("Geografía").bounds.centre();
    // Moving 6 units makes the touch a drag, so the shield must not take it as a tap.
    player.drag(shield, shield - Vec{6, 0});
    player.wait(3s);
    player.pressShield(1);
    player.waitFor("Categoria Completada");
    EXPECT_TRUE(player.sees("imagenes categorias/3.png"));
    player.waitAndPress("Entiendo");
    player.wait(3s);
    EXPECT_EQ(game.palabrasvistas, 0);

    player.pressShield(9);
    player.wait(2600ms);
    // Counters are indexed from 0, so category 9 is at 8. This round shows that the shields do
    // still work.
    EXPECT_EQ(game.tpalabras[8], 1);
}

TEST(MenuCategorias, ASecondTapWhileTheGateOpensDealsNoSecondWord) {
    SoloPlayer player;
    player.openCategories();
    player.pressShield(1);
    player.pressShield(2);
    player.wait(4s);
    EXPECT_EQ(player.app().Game.palabrasvistas, 1);
    // The first shield tapped decides the category; the second tap must not replace it.
    EXPECT_EQ(player.app().MASTER.idjuego, 1);
    EXPECT_FALSE(player.sees("calabozo/sol.png"));
}

}  // namespace
