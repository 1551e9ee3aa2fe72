// Single-player journeys, by touch alone.
#include <nlohmann/json.hpp>

#include "shell/app.hpp"
#include "support/solo_player.hpp"

namespace {

using namespace shell::vocabulario;
using support::SoloPlayer;

TEST(SoloFlow, FromTheMenuToAWinAndOnToTheNextWord) {
    SoloPlayer player;
    player.play(5);
    const common::EntradaPalabra first = player.word();
    player.miss(4);
    player.solve();
    // The result has a delay of its own: not yet there at 1.9 s, shown by 2.9 s.
    player.wait(1900ms);
    EXPECT_FALSE(player.sees("papiro.png"));
    player.wait(1s);
    EXPECT_TRUE(player.sees("Completaste la Palabra"));
    EXPECT_TRUE(player.sees('"' + first.respuesta + '"'));
    EXPECT_TRUE(player.sees(first.definicion));
    EXPECT_TRUE(player.sees("+700 X2 = 1400"));

    player.playNext();
    EXPECT_NE(player.word(), first);
    EXPECT_EQ(player.count("tecla negra.png"), 26);
    EXPECT_FALSE(player.sees("papiro.png"));

    player.restart();
    EXPECT_EQ(player.record()["xp"], 1400);
    // Category 5 is counted at index 4. The count is 2 after a single finished round because the
    // next word has already been dealt.
    EXPECT_EQ(player.record()["tpalabras"][4], 2);
}

TEST(SoloFlow, EightMissesRollTheHeadOntoTheKeys) {
    SoloPlayer player;
    player.play(1);
    player.miss(1);
    player.wait(1s);
    EXPECT_TRUE(player.sees("base01.png"));
    EXPECT_FALSE(player.sees("cara0.png"));
    player.miss(7);
    const Vec neck = player.find("cara0.png").bounds.centre();
    // The middle of the top row of keys. With H at 568 that is 568 - 110 - 15.875 = 442.125, and
    // the head should come to rest 37.5 above it, at about 404.6.
    const double keys = player.app().H - 110 - 31.75 / 2;

    player.press("rollopista.png");
    player.wait(6400ms);
    const Vec head = player.find("cara0.png").bounds.centre();
    EXPECT_NEAR(head.y, keys - 37.5, 10);
    EXPECT_GT(head.x, neck.x + 10);
    EXPECT_EQ(player.app().Game.pistas, 3);
    // Exactly once each: a repeated sound would mean that a step of the fall ran twice.
    for (const int sound : {23, 28, 4, 6, 29, 8, 30, 49}) EXPECT_EQ(player.timesHeard(sound), 1) << sound;

    player.wait(1s);
    EXPECT_TRUE(player.sees("Tu Palabra Era:"));
    EXPECT_TRUE(player.sees("+100 X2 = 200"));
    player.press("botones/14.png");
    player.waitFor("modosolitario.png");
    EXPECT_EQ(player.app().Game.xp, 200);
}

TEST(SoloFlow, ALevelUpOpensAFaceThatTheShopPutsOnTheStage) {
    SoloPlayer player(R"({"xp": 4000, "nivel": 2})");
    player.play(3);
    player.solve();
    player.waitFor("Elemento Desbloqueado");
    player.waitUntilGone("Elemento Desbloqueado");
    EXPECT_EQ(player.app().Game.nivel, 3);

    player.press("botones/12.png");
    player.waitAndPress("cara1.png");
    // The shop replaces the result screen, and leaving it must bring that screen back, since
    // playNext() goes on from there.
    EXPECT_FALSE(player.sees("papiro.png"));
    player.waitAndPress("botones/09.png");
    player.waitFor("Completaste la Palabra");

    player.playNext();
    // The first miss does not yet bring the head, so it takes two to see the face that was chosen.
    player.miss(2);
    player.waitFor("cara1.png");
    // The flawless win paid 2200 on top of 4000. The second round is unfinished and has added
    // nothing.
    EXPECT_EQ(player.app().Game.xp, 6200);
}

TEST(SoloFlow, TwoHundredRoundsLeaveNothingBehind) {
    // Each of the 10 + 190 rounds uses one hint of either kind, so 200 of each is just enough.
    SoloPlayer player(R"({"xp": 5000000, "nivel": 23, "pistas": 200, "pistasletra": 200})",
                      {.pixels = {320, 568}});
    player.play(2);
    // The wait lets running animations and timers finish, so that only what would stay for good is
    // counted.
    const auto census = [&] {
        player.wait(5s);
        return std::tuple{player.platform().display.objectCount(), player.platform().clock.pending(),
                          player.pilot().textureCount()};
    };
    // Counted at the main menu, where every visit looks the same.
    const auto playRounds = [&](int rounds) {
        for (int round = 1; round <= rounds; ++round) {
            player.press("rollopista.png");
            player.waitAndPress("Cerrar");
            player.wait(600ms);
            player.press("plumaletra.png");
            // Even rounds are won and odd ones lost, so both endings are tested for what they
            // leave behind.
            round % 2 == 0 ? player.solve() : player.miss(5);
            player.waitFor("papiro.png");
            player.wait(1500ms);
            player.pilot().textureCount();  // draws the frame
            // The last round stays on its result, from which the menu button is pressed.
            if (round < rounds) player.playNext();
        }
        player.press("botones/14.png");
        return census();
    };

    // Ten rounds first, so that whatever is loaded once and kept is already in the figures that
    // the other 190 are compared with.
    const auto [objects, timers, textures] = playRounds(10);
    player.play(2);
    const auto [objectsLater, timersLater, texturesLater] = playRounds(190);
    EXPECT_EQ(objectsLater, objects);
    EXPECT_EQ(timersLater, timers);
    EXPECT_EQ(texturesLater, textures);
    // 5 + 95 rounds were won, and about one in three brings an advert. 100 / 3 is whole-number
    // division, so the accepted range is 33 ± 14, from 19 to 47.
    EXPECT_NEAR(player.timesLogged("tira publicidad"), 100 / 3, 14);  // of the rounds that were won
}

}  // namespace
