/*
 * Opens message boxes over the main menu and checks where their parts stand, what a touch does and
 * how they close. Each box takes a title, a text, its button labels and, if wanted, a callback
 * that receives the button chosen. The fixture's one Cuadrado can have several boxes open at a
 * time.
 */
#include "leftovers/cuadrado.hpp"

#include "leftovers/mesa.hpp"

namespace leftovers {
namespace {

class Caja : public Mesa {
protected:
    Cuadrado cuadrado{app, app.plataforma.console};
};

TEST_F(Caja, PlacesItsButtonsAndAnswersAsTheFingerLands) {
    // The centres expected for one, two and three buttons; a label is added on each pass to match.
    const std::vector<std::vector<double>> casos{{160}, {90, 230}, {62, 160, 258}};
    std::vector<std::string> etiquetas;
    for (const std::vector<double>& columnas : casos) {
        etiquetas.push_back("Botón " + std::to_string(columnas.size()));
        std::size_t elegido = 0;
        cuadrado.nuevo("Aviso", "Elige.", etiquetas, [&](int boton) {
            // The box is already gone when the callback runs, so a callback may open another.
            EXPECT_FALSE(ana.sees("Aviso"));
            elegido = boton;
        });
        for (std::size_t i = 0; i < columnas.size(); ++i)
            EXPECT_NEAR(sitioDe(etiquetas[i]).x, columnas[i], 0.5);

        app.display.touch(TouchPhase::Began, {columnas.back(), 324.5});
        // Checked before the finger lifts. Buttons count from 1, so the last of three gives 3.
        EXPECT_EQ(elegido, columnas.size());
        app.display.touch(TouchPhase::Ended, {columnas.back(), 324.5});
    }
    EXPECT_THROW(cuadrado.nuevo("Aviso", "Sin salida.", {}), std::invalid_argument);
}

TEST_F(Caja, OnlyAButtonActsAndItClosesEveryBox) {
    cuadrado.nuevo("Primero", "Uno.", {"Vale"});
    cuadrado.nuevo("Segundo", "Dos.", {"Sí", "No"});
    ana.press("modosolitario.png");
    // The press on the menu button under the boxes must do nothing. No then closes both boxes, yet
    // only one choice is logged.
    EXPECT_TRUE(ana.sees("modosolitario.png"));
    ana.press("No");
    EXPECT_FALSE(ana.sees("top.png"));
    EXPECT_EQ(ana.timesLogged("eligio"), 1);
}

TEST_F(Caja, ALongTextStaysBetweenTheTitleAndTheButtons) {
    std::string texto = "Principio";
    for (int i = 0; i < 60; ++i) texto += " palabra";
    cuadrado.nuevo("Aviso", texto + " fin", {"Vale"});
    EXPECT_GE(ana.find("Principio").bounds.top, ana.find("Aviso").bounds.bottom);
    EXPECT_LE(ana.find("fin").bounds.bottom, ana.find("botoncuadro.png").bounds.top);
}

TEST_F(Caja, AShortTextStandsMidwayBetweenTheTitleAndTheButtons) {
    cuadrado.nuevo("Aviso", "Hola", {"Vale"});
    const platform::Bounds texto = ana.find("Hola").bounds;
    const double arriba = texto.top - ana.find("Aviso").bounds.bottom;
    // The same gap above and below, within 10 to allow for the space around the letters.
    const double abajo = ana.find("botoncuadro.png").bounds.top - texto.bottom;
    EXPECT_NEAR(arriba, abajo, 10);
}

}  // namespace
}  // namespace leftovers
