/*
 * Checks where fichas::coloca puts the letter tiles, then plays rounds of VS::nuevo and the win
 * screen of gano::nuevo on the Mesa fixture. RondaAntigua stacks the deck so that a known word is
 * dealt, types keys as the player and records in llamadas which exit the round takes. Many checks
 * depend on the time waited since the last key, so the waits are part of what is tested.
 */
#include "leftovers/VS.hpp"

#include "leftovers/fichas.hpp"
#include "leftovers/gano.hpp"
#include "leftovers/mesa.hpp"

namespace leftovers {
namespace {

// The x values follow from the step between tiles: 23.5 for the texts of 13 and 14 characters, 20
// for those of 15 and 17. A row's nth tile stands at n steps, so JKLMN ends at 5 * 23.5 = 117.5.
// ABCDEFGHIJKLM O has no blank among its first thirteen characters and stays on one row, ending at
// 15 * 20 = 300. In the last case the blank is the thirteenth character itself and still counts.
TEST(Fichas, RowsBreakAtTheLastBlankOfTheFirstThirteen) {
    const struct {
        const char* respuesta;
        Vec primera;
        Vec ultima;
        double cuerpo;
    } casos[]{
        {"ÁRBOL DE PAÑO", {23.5, 100}, {305.5, 100}, 20},
        {"ABCDEFGH JKLMN", {23.5, 75}, {117.5, 105}, 20},
        {"ABCDEFGHIJKLM O", {20, 100}, {300, 100}, 17},
        {"ABC EFGHIJKL NO Q", {20, 75}, {80, 105}, 17},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.respuesta);
        const auto casillas = fichas::coloca(caso.respuesta, 320, 100);
        EXPECT_EQ(casillas.front().centro, caso.primera);
        EXPECT_EQ(casillas.back().centro, caso.ultima);
        EXPECT_EQ(casillas.back().cuerpo, caso.cuerpo);
    }
}

// The twenty letters of the second row would reach 20 * 20 = 400 on a screen 320 wide. Shrinking
// goes row by row: EL keeps its size of 17.
TEST(Fichas, ARowTooLongForTheScreenShrinks) {
    const auto casillas = fichas::coloca("EL ELECTROENCEFALOGRAMA", 320, 100);
    EXPECT_EQ(casillas.front().cuerpo, 17);
    EXPECT_LT(casillas.back().cuerpo, 17);
    EXPECT_LT(casillas.back().centro.x, 313);
}

class RondaAntigua : public Mesa {
protected:
    // Counted from one: palabras.lista takes it as it is, while the arrays in Game need one less.
    static constexpr int kGeografia = 2;

    // A deck of this word and one more.
    Group juega(const std::string& respuesta) {
        // Deck entries count from one as well, hence the + 1 here and the - 1 in lista.at. A word
        // at the head of the list gives the deck {1, 2}, the fifth one gives {5, 1}. A word that
        // is not in the list gives an index past the end, and lista.at throws.
        const auto& lista = app.palabras.lista(kGeografia);
        const auto entrada = std::ranges::find(lista, respuesta, &common::EntradaPalabra::respuesta);
        const int indice = static_cast<int>(entrada - lista.begin()) + 1;
        Game.PaquetePalabras[kGeografia - 1] = {indice, indice == 1 ? 2 : 1};
        definicion = lista.at(indice - 1).definicion;
        app.capas.grupomenu.clear();
        return VS::nuevo(app, kGeografia, enlaces);
    }

    // Goes byte by byte, so it can type plain ASCII keys but no accented letter.
    void teclea(std::string_view teclas) {
        for (const char tecla : teclas) ana.press(std::string(1, tecla));
    }

    std::string definicion;
    std::vector<std::string> llamadas;
    // The links stand in for the screens around the round. Carita draws a plain text, which lets a
    // test tell by "¡Ay!" whether the face is on show.
    VS::Enlaces enlaces{
        .APARECEMENU = [this] { llamadas.push_back("menu"); },
        .APARECEJUEGO = [this](int categoria) { llamadas.push_back("juego " + std::to_string(categoria)); },
        .Carita = [](const Group& padre, Vec at) { return padre.text({.text = "¡Ay!", .at = at}); }};
};

TEST_F(RondaAntigua, AWinPaysForTheMissesToSpareAndLeadsToTheNextWord) {
    juega("Perú");
    teclea("PXEZR");
    EXPECT_FALSE(ana.sees("Ú"));
    teclea("U");
    // X and Z are the two misses, so 9 * 200 = 1,800 XP, credited before the closing scene has
    // run.
    EXPECT_EQ(Game.xp, (11 - 2) * 200) << "a key that uncovers only its accented partner is no miss";
    EXPECT_EQ(Game.palabrasvistas, 1);

    ana.wait(1900ms);
    EXPECT_TRUE(ana.sees("\"PERÚ\""));
    EXPECT_TRUE(ana.sees("Nivel 1\nXP 1,800"));
    EXPECT_TRUE(ana.sees("Sube nivel con XP: 3,000"));
    // The result is on show before its button, so the press further down has to wait for it.
    EXPECT_FALSE(ana.sees("play.png"));
    EXPECT_EQ(ana.timesLogged("no se ha registrado aun"), 1);

    ana.waitAndPress("play.png");
    EXPECT_THAT(llamadas, ElementsAre("juego 2"));
    EXPECT_FALSE(ana.sees("papiro.png"));
    EXPECT_FALSE(ana.sees("tecla negra.png"));
}

TEST_F(RondaAntigua, TheEighthMissExecutesWhateverTheLevel) {
    Game.nivel = 20;
    Game.xp = 350'000;
    juega("Perú");
    // Seven letters that Perú lacks; the J that follows is the eighth miss.
    teclea("ABCDFGH");
    ana.wait(2s);
    EXPECT_TRUE(ana.sees("gestos_7.png"));

    teclea("J");
    ana.wait(300ms);
    EXPECT_TRUE(ana.sees("¡Ay!"));
    // A press on pause during the execution must neither hold the scene up nor leave the pause
    // panel behind.
    ana.press("btnpausa2.png");
    ana.wait(3500ms);
    EXPECT_FALSE(ana.sees("¡Ay!"));
    EXPECT_FALSE(ana.sees("PAUSA"));
    EXPECT_EQ(Game.xp, 350'000);

    ana.wait(1200ms);
    EXPECT_TRUE(ana.sees("Tu Palabra Era:"));
    // A lost round still pays 200 XP, but not before the word is revealed: 3.8 seconds after the
    // miss the total is unchanged, at 5 seconds it has grown.
    EXPECT_EQ(Game.xp, 350'200);
}

TEST_F(RondaAntigua, TheHintIsPaidOnceARound) {
    Game.pistas = 1;
    const Group primera = juega("Perú");
    for (int vez = 0; vez < 2; ++vez) {
        ana.press("pista0.png");
        ana.wait(600ms);
        EXPECT_TRUE(ana.sees(definicion));
        ana.press("btncerrar.png");
        ana.wait(600ms);
    }
    EXPECT_EQ(Game.pistas, 0);
    EXPECT_FALSE(ana.sees("portapistas.png"));

    // The first round has to leave the stage, or its hint button would still be there to press.
    // The new round draws on the deck that juega stacked, which is why that deck holds a second
    // word.
    primera.remove();
    VS::nuevo(app, kGeografia, enlaces);
    ana.press("pista0.png");
    ana.wait(600ms);
    EXPECT_FALSE(ana.sees("btncerrar.png"));
}

TEST_F(RondaAntigua, ThePauseSwitchesTheSoundAndLeavesOnlyWhenConfirmed) {
    juega("Perú");
    ana.press("btnpausa2.png");
    ana.press("sonido.png");
    // Sound and music are separate switches, and this button turns just the first.
    EXPECT_EQ(std::pair(Game.sonido, Game.musica), std::pair(false, true));
    ana.press("menu.png");
    // Cancelling goes back to the pause panel, from where play.png resumes the round without
    // calling a link.
    ana.waitAndPress("Cancelar");
    ana.press("play.png");
    EXPECT_FALSE(ana.sees("PAUSA"));
    EXPECT_THAT(llamadas, IsEmpty());

    ana.press("btnpausa2.png");
    ana.press("menu.png");
    ana.waitAndPress("Estoy Seguro");
    EXPECT_THAT(llamadas, ElementsAre("menu"));
    EXPECT_FALSE(ana.sees("tecla negra.png"));
    EXPECT_EQ(Game.tpalabras[kGeografia - 1], 1) << "the word does not come back";
}

TEST_F(RondaAntigua, ACategoryWithoutWordsGoesBackToTheMenu) {
    // The empty group that comes back converts to false; the menu link has been called by then.
    EXPECT_FALSE(VS::nuevo(app, 10, enlaces));
    EXPECT_THAT(llamadas, ElementsAre("menu"));
    EXPECT_EQ(ana.timesLogged("no hay mas palabras"), 1);
    EXPECT_EQ(Game.palabrasvistas, 0);
}

using Gano = Mesa;

TEST_F(Gano, ShowsTheLevelThatItRaisesPostsTheScoreAndStaysUnderTheShop) {
    Game.idusuario = "7";
    Game.nivel = 23;
    // Far more XP than the next level needs, yet the level rises by one, from 23 to 24, where the
    // screen calls it the top.
    Game.xp = 1'000'000'000;
    std::vector<solo::Eleccion> elecciones;
    gano::nuevo(
        app, [&](solo::Eleccion eleccion) { elecciones.push_back(eleccion); }, "SOL", "Una estrella.");
    ana.wait(6s);  // the level-up celebration takes the touches meanwhile
    ana.press("tienda.png");
    EXPECT_THAT(elecciones, ElementsAre(solo::Eleccion::Tienda));
    EXPECT_TRUE(ana.sees("Nivel 24\nXP 1,000,000,000"));
    EXPECT_TRUE(ana.sees("Nivel a Tope."));
    // The score travels as bare digits, unlike the text on screen with its thousands separators.
    EXPECT_EQ(ana.web.last("updateleaderboard.php").param("score"), "1000000000");
    EXPECT_EQ(ana.web.count("update.php"), 1);
}

}  // namespace
}  // namespace leftovers
