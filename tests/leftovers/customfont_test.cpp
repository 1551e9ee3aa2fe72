/*
 * Writes texts with letters taken from picture sheets and checks their places, widths, colours and
 * effects. A text becomes a Letrero, which holds its group, one element per letter and the width
 * W. The effects work on that same Letrero over time, so these tests read it again after each
 * wait.
 */
#include "leftovers/customfont.hpp"

#include "leftovers/mesa.hpp"

namespace leftovers::customfont {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

using Customfont = Mesa;

// Joins the names of the frames on show, which gives the text as drawn and not as it was asked
// for.
std::string lee(const Letrero& letrero) {
    std::string texto;
    for (const auto& letra : letrero.elementos) texto += letra.sequence();
    return texto;
}

TEST_F(Customfont, PlacesAndMeasuresItsLetters) {
    // Small letters are drawn as capitals, and accents and tildes are dropped. A blank text has no
    // elements at all, but a sign without a picture, as in "a@b", keeps its place as a space and
    // so still has a left edge.
    const struct {
        const char* texto;
        Tamano tamano;
        const char* letras;
        std::vector<double> bordes;
        double W;
    } casos[]{
        {"", {}, "", {}, 0},
        {" ", 3, "", {}, 0},
        {"12:30", {}, "12:30", {0, 39.7, 91.95, 122.35, 178.4}, 243.4},
        {"Wi", 3, "WI", {0, 80.55}, 56.275},
        {"¡ñú!", {}, "¡NU!", {0, 28.3, 83.4, 136.6}, 166.6},
        {"a@b", 11, "A B", {0, 52.05, 90.05}, 59.62},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        const Letrero letrero = nuevo(app.stage, caso.texto, caso.tamano);
        std::vector<double> bordes;
        for (const auto& letra : letrero.elementos) bordes.push_back(letra.bounds().left);
        EXPECT_EQ(lee(letrero), caso.letras);
        EXPECT_THAT(bordes, Pointwise(DoubleNear(1e-6), caso.bordes));
        EXPECT_NEAR(letrero.W, caso.W, 1e-6);
    }
}

TEST_F(Customfont, TheColourNamePicksTheSheetAndTheTint) {
    const struct {
        NombreDeColor color;
        std::size_t letra;
        Color tinte;
        const char* hoja = "letrasynumerosblancos.png";
    } casos[]{
        {{}, 0, kWhite, "letrasynumeroscolores.png"},
        {"blanco", 0, kWhite},
        {"malva", 0, kWhite},
        {"rojo", 5, {0.5, 0, 0}},
        {"titulo", 8, {0.5, 0.1, 1}},
        {"titulo", 10, {1, 1, 0}},
    };
    for (const auto& caso : casos) {
        const Letrero letrero = nuevo(app.stage, "A", {}, caso.color);
        EXPECT_TRUE(ana.sees(caso.hoja));
        EXPECT_EQ(tinte(caso.color, caso.letra), caso.tinte) << caso.color.value_or("none");
        // Without this, the sheet of one case would still be on show and satisfy the check of the
        // next.
        letrero.grupo.remove();
    }
}

TEST_F(Customfont, AnArchLongerThanItsTableEndsOnTheGround) {
    // Letters stand 59 apart from -4 on, so the ninth is at -4 + 472 = 468, at the top of the
    // arch. The nineteenth lies beyond the table and takes height 0.
    const Letrero arco = newT(app.stage, std::string(19, 'A'));
    EXPECT_EQ(arco.elementos[0].position(), Vec(-4, 0));
    EXPECT_EQ(arco.elementos[8].position(), Vec(-4 + 8 * 59, -75));
    EXPECT_EQ(arco.elementos[18].y(), 0);
}

TEST_F(Customfont, TheRollSettlesOnTheLatestText) {
    Letrero letrero = nuevo(app.stage, "0", 3);
    const double W = letrero.W;
    efectonumero(app, letrero, "99");
    ana.wait(300ms);
    // Called while the first roll is still running. At 600 ms both letters are rolling, and at 800
    // ms, 500 after this call, the second text stands; the 99 must not come back.
    efectonumero(app, letrero, "4x");
    ana.wait(300ms);
    EXPECT_EQ(lee(letrero), "numeronumero");
    ana.wait(200ms);
    EXPECT_EQ(lee(letrero), "4X");
    EXPECT_EQ(letrero.W, W) << "without a size it keeps its former one";

    EXPECT_EQ(lee(cambiatexto(letrero, "ya")), "YA");
    // The old group is emptied but not removed, and stays valid for whoever holds it.
    EXPECT_TRUE(letrero.grupo);
    EXPECT_THAT(letrero.grupo.children(), IsEmpty());
}

TEST_F(Customfont, TheWavesLeaveEveryLetterAsItWas) {
    const Letrero letrero = nuevo(app.stage, "OLA", 1);
    const Node ultima = letrero.elementos.back();
    efectico(app, letrero, 1);
    efectico2(app, letrero);
    ana.wait(250ms);
    // The wave has reached the last letter, grown and lifted (up is negative). Once both effects
    // are over, scale and height must be exactly the initial ones, or repeated effects would add
    // up.
    EXPECT_GT(ultima.scale().y, 1.5);
    EXPECT_LT(ultima.y(), -4);
    ana.wait(300ms);
    EXPECT_GT(letrero.elementos.front().scale().x, 1.5) << "the second pulse";
    ana.wait(1s);
    EXPECT_EQ(ultima.scale(), Vec(1, 1));
    EXPECT_EQ(ultima.y(), 0);
}

}  // namespace
}  // namespace leftovers::customfont
