/*
 * Opens the end-of-round popup with a chosen score and checks what it does with the XP: the bar
 * starts from the old total, the gain is added and uploaded, and the player's choice comes back
 * through a callback. The score must be set before the popup is created, and open does so.
 */
#include "solo/perdio.hpp"

#include "support/solo_player.hpp"

namespace solo {
namespace {

using support::SoloPlayer;

void open(
    SoloPlayer& player, std::int64_t score, const AlElegir& choose = [](Eleccion) {}) {
    player.app().MASTER.SCORE = score;
    perdio::nuevo(player.app(), 1, choose, "PALABRA", "Su definición.");
}

TEST(Perdio, TheXpBarShowsTheTotalBeforeTheRoundAndThenAfterIt) {
    const struct {
        // The badge shows the level being worked towards. From 2800 XP a gain of 200 reaches 3000
        // exactly, so the level changes at once and the bar is empty; 1500 of 3000 fills 30 slots.
        int xp, gain;
        const char *before, *after, *badge;
        int slots;
    } cases[] = {
        {0, 1500, "3,000 PUNTOS PARA SUBIR DE NIVEL", "1,500 PUNTOS, PARA SUBIR DE NIVEL", "2", 30},
        {2800, 200, "200 PUNTOS PARA SUBIR DE NIVEL", "2,000 PUNTOS PARA SUBIR DE NIVEL", "3", 0},
        {2800, 2200, "200 PUNTOS PARA SUBIR DE NIVEL", "3,000 PUNTOS PARA SUBIR DE NIVEL", "4", 0},
        {1'000'000'000, 200, "NIVEL MÁXIMO ALCANZADO", "NIVEL MÁXIMO ALCANZADO", "24", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xp + c.gain);
        SoloPlayer player(R"({"xp": )" + std::to_string(c.xp) + "}");
        open(player, c.gain);
        // Read before any waiting, while the old total is still shown.
        EXPECT_TRUE(player.sees(c.before));
        player.wait(3s);
        EXPECT_TRUE(player.sees(c.after));
        EXPECT_TRUE(player.sees(c.badge));
        EXPECT_EQ(player.count("slotllenado.png"), c.slots);
    }
}

TEST(Perdio, LeavingAtOnceStillAddsTheXpAndUploadsIt) {
    SoloPlayer player(R"({"idusuario": "77", "xp": 100})");
    // Clears the requests made at start-up, so the count below is the popup's own.
    player.web.forgetRequests();
    std::vector<Eleccion> chosen;
    open(player, 800, [&](Eleccion eleccion) { chosen.push_back(eleccion); });
    // Pressed without waiting for the bar, so the XP cannot depend on its animation having ended.
    player.press("botones/14.png");
    player.wait(1s);

    EXPECT_EQ(chosen, std::vector{Eleccion::Menu});
    EXPECT_FALSE(player.sees("papiro.png"));
    EXPECT_EQ(player.app().Game.xp, 900);
    ASSERT_EQ(player.web.count(), 2);
    // The first upload carries the new total, 100 + 800, and the second only this round's gain.
    EXPECT_EQ(player.web.requests()[0].param("score"), "900");
    EXPECT_EQ(player.web.requests()[1].param("otroxp"), "800");
}

TEST(Perdio, ACompletedCategoryHasNoNextWord) {
    SoloPlayer player;
    Registro& game = player.app().Game;
    game.tpalabras[0] = static_cast<int>(game.PaquetePalabras[0].size());
    game.palabrasvistas = 5000;
    // Asking for another word must not reach the callback here, as there is none left to deal.
    open(player, 0, [](Eleccion) { ADD_FAILURE(); });
    player.wait(2s);
    EXPECT_EQ(player.count("slotllenado.png"), 37);

    player.press("botones/17.png");
    player.waitFor("Categoria Completada");
    // The popup stays open beneath the message, so another choice can still be made.
    EXPECT_TRUE(player.sees("papiro.png"));
}

}  // namespace
}  // namespace solo
