/*
 * Plays rounds of the solo game through SoloPlayer and checks what is then seen, heard and kept in
 * app().Game. Each test builds players of its own, so no state passes from one test to the next,
 * and the JSON given to a player is the record its game starts from. A test opens a round by word
 * or by number, spends keys on it, lets game time pass, and then counts pictures and sounds.
 */
#include <map>

#include "shell/app.hpp"
#include "support/solo_player.hpp"

namespace {

using namespace shell::vocabulario;
using support::SoloPlayer;

constexpr const char* kHidden = "espacioletranew4.png";

TEST(Ronda, TheFreeLetterIsAnEndOfTheWordAndEveryTileButTheLastChimes) {
    SoloPlayer player;
    player.play("PANAMÁ");
    const int hidden = player.count(kHidden);
    EXPECT_TRUE(hidden == 5 || hidden == 3) << hidden;  // the P, or the Á with both As

    player.solve();
    player.miss(1);
    // Five are expected whichever end was free. With the Á and both As given, solving uncovers
    // only three tiles, so the tiles of the free letter must count too: six tiles less the last.
    EXPECT_EQ(player.timesHeard(10), 5);
    EXPECT_EQ(player.timesHeard(27), 1);
    // The miss came after the word was complete, and such a miss must not sound.
    EXPECT_EQ(player.timesHeard(3), 0);
}

// The phone of 320 x 480 and the tablet, where the stage stands highest and the keys come nearest.
TEST(Ronda, TheTilesKeepClearOfTheFaceAndOfTheKeysOnAShortScreen) {
    for (const platform::Size pixels : {platform::Size{320, 480}, platform::Size{360, 480}}) {
        for (const char* answer : {"HAITÍ", "LEBRON JAMES", "REPÚBLICA DOMINICANA", "TRINIDAD Y TOBAGO"}) {
            SCOPED_TRACE(testing::Message() << answer << " on " << pixels.w);
            SoloPlayer player("{}", {.pixels = pixels});
            player.play(answer);
            player.miss(2);
            player.wait(1s);

            const double chin = player.find("imagenes nuevas/cara0.png").bounds.bottom;
            // Heights grow downwards, so a tile must end above this line. For an H of 480 it lies
            // at 480 - 110 - 15.875 = 354.125.
            const double keys = player.app().H - 110 - 31.75 / 2;
            for (const platform::VisibleNode& node : player.pilot().scene()) {
                if (!node.image.starts_with("espacioletranew")) continue;
                EXPECT_GT(node.bounds.top, chin);
                EXPECT_LT(node.bounds.bottom, keys);
            }
        }
    }
}

TEST(Ronda, TheFallenBladeStillHangsFromTheTopOfATallScreen) {
    SoloPlayer player("{}", {.pixels = {320, 760}});
    player.play("PANAMÁ");
    player.miss(8);
    player.wait(3s);
    // Starting from the bottom of the screen makes the check fail when no blade is drawn at all.
    double top = player.app().H;
    for (const platform::VisibleNode& node : player.pilot().scene()) {
        if (node.image == "patibulera01.png") top = std::min(top, node.bounds.top);
    }
    EXPECT_EQ(top, 0);
}

TEST(Ronda, TheScrollIsPaidOncePerRound) {
    SoloPlayer player(R"({"pistas": 1})");
    player.play(1);
    // The first opening takes the only hint, 1 to 0. The second finds none left and must still
    // show the scroll, since this round has paid.
    for (int opening = 0; opening < 2; ++opening) {
        player.press("rollopista.png");
        player.waitAndPress("Cerrar");
        player.waitUntilGone("pliego.png");
        EXPECT_EQ(player.app().Game.pistas, 0);
    }

    // A new round has to pay again, and with nothing left it gets the notice in place of the
    // scroll.
    player.solve();
    player.wait(4s);
    player.playNext();
    player.press("rollopista.png");
    player.waitFor("Sin Pistas");
    EXPECT_FALSE(player.sees("Cerrar"));
}

TEST(Ronda, TheQuillNeverWastesALetterAndLeavesNoSparksBehind) {
    SoloPlayer player(R"({"pistasletra": 2})");
    player.play("ARGENTINA");
    // Two letters are in stock, so the count goes to 1 and then to 0, and each press must uncover
    // at least one more tile.
    for (int left = 1; left >= 0; --left) {
        const int hidden = player.count(kHidden);
        player.press("plumaletra.png");
        EXPECT_LT(player.count(kHidden), hidden);
        EXPECT_EQ(player.app().Game.pistasletra, left);
    }
    player.wait(100ms);
    EXPECT_TRUE(player.sees("bolita.png"));
    player.miss(1);
    player.wait(1s);
    EXPECT_FALSE(player.sees("bolita.png"));

    player.press("plumaletra.png");
    player.waitFor("Sin Letras");
    EXPECT_EQ(player.app().Game.pistasletra, 0);
}

TEST(Ronda, TheKeyboardsLettersPressTheKeysAsAFingerWould) {
    SoloPlayer tocando;
    SoloPlayer tecleando;
    for (SoloPlayer* player : {&tocando, &tecleando}) {
        player->play("PANAMÁ");
        // Drops what the start of the round logged, so that the logs compared below hold only what
        // the keys caused.
        player->forgetLog();
    }
    // The second Z is a key already used, Ñ is the N key's and Á the A key's.
    std::map<std::string, platform::Vec> teclas;
    // The places are taken before any key is used, so the second Z is tapped exactly where the
    // first was.
    for (const char* tecla : {"Z", "N", "A", "P"}) teclas[tecla] = tocando.find(tecla).bounds.centre();
    for (const auto& [tecla, caracter] :
         {std::pair{"Z", "z"}, {"Z", "Z"}, {"N", "ñ"}, {"A", "á"}, {"P", "p"}}) {
        tocando.tap(teclas.at(tecla));
        tecleando.type(caracter);
        for (SoloPlayer* player : {&tocando, &tecleando}) player->wait(600ms);
    }
    EXPECT_EQ(tecleando.log(), tocando.log());
    // Of PANAMÁ only the M is still covered.
    EXPECT_EQ(tecleando.count(kHidden), 1);

    tecleando.press("botones/16.png");
    // Typed during the pause, the M must do nothing: one tile stays hidden until the same letter
    // comes after the pause.
    tecleando.type("m");
    tecleando.press("botones/17.png");
    EXPECT_EQ(tecleando.count(kHidden), 1);
    tecleando.type("M");
    tecleando.wait(600ms);
    EXPECT_EQ(tecleando.count(kHidden), 0);
}

TEST(Ronda, ThePauseHoldsTheKeysAndItsWayOutGivesUpTheWord) {
    SoloPlayer player(R"({"xp": 1234})");
    player.play(2);
    player.press("botones/16.png");
    EXPECT_TRUE(player.sees("Geografia"));
    EXPECT_TRUE(player.sees("XP. 1,234"));
    player.miss(1);
    EXPECT_EQ(player.timesHeard(3), 0);
    player.press("botones/17.png");
    player.miss(1);
    EXPECT_EQ(player.timesHeard(3), 1);

    player.press("botones/16.png");
    player.press("botones/14.png");
    // Cancelling must leave the way out usable, so the same button is pressed again and confirmed
    // this time.
    player.waitAndPress("Cancelar");
    player.waitUntilGone("Cancelar");
    player.press("botones/14.png");
    player.waitAndPress("Estoy Seguro");
    player.waitFor("modosolitario.png");
    EXPECT_FALSE(player.sees("tecla negra.png"));
    // The word given up is counted, but the xp stays at the 1234 it began with.
    EXPECT_EQ(player.app().Game.tpalabras[1], 1);
    EXPECT_EQ(player.app().Game.xp, 1234);
}

TEST(Ronda, AWonRoundCannotBePausedAndItsTunesDoNotFollowToTheMenu) {
    SoloPlayer player;
    player.play(1);
    player.solve();
    // The round is already won, so this press must not hold back the message awaited next.
    player.press("botones/16.png");
    player.waitFor("Completaste la Palabra");
    player.press("botones/14.png");
    // Long enough for a tune still due from the round to be heard over the menu.
    player.wait(10s);
    EXPECT_EQ(player.app().Game.xp, 2200);
    EXPECT_EQ(player.timesHeard(44), 0);
}

TEST(Ronda, TheMissLimitIsThatOfTheLevelAtTheStart) {
    SoloPlayer player(R"({"nivel": 16, "xp": 110000})");
    // The game has already loaded level 16. Changing the field now must not move the limit, which
    // the fifth miss reaches and the fourth does not.
    player.app().Game.nivel = 1;
    player.play(1);
    player.miss(4);
    EXPECT_EQ(player.timesHeard(23), 0);
    player.miss(1);
    EXPECT_EQ(player.timesHeard(23), 1);
}

TEST(Ronda, ARoundTakenAwayDuringItsExecutionLeavesNothingInTheWay) {
    SoloPlayer player;
    player.play(1);
    player.miss(8);
    player.wait(3s);
    App& app = player.app();
    // Empties the round's group by hand in the middle of the execution, as something outside the
    // round would, and then goes to the menu.
    app.capas.grupojuego.clear();
    app.MASTER.patra();
    app.MASTER.APARECEMENU();
    player.openCategories();
    EXPECT_TRUE(player.sees("Geografía"));
    EXPECT_FALSE(player.sees("salpicadura.png"));
}

}  // namespace
