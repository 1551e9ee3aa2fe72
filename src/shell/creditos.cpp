/*
 * Covers the stage with a gradient curtain and fades the credits in over it. A single timer later
 * fades the text first and the curtain after it, so the menu appears only once the text has gone.
 */
#include "shell/creditos.hpp"

#include "shell/app.hpp"

namespace shell {
namespace {

constexpr Color kNaranja{0.9, 0.5, 0.1};
constexpr Color kClaro{0.85, 0.85, 1};

void ponContenido(const App& app, const Group& contenido) {
    // Each line is centred across the screen. The heights below are mostly fractions of H: with H
    // at 480, 0.6 gives 288 and the line under it lies at 303.
    const auto linea = [&](const char* texto, double y, Color color, double size = 10) {
        contenido.text(
            {.text = texto, .font = fuente, .size = size, .at = {app.centro.x, y}, .color = color});
    };
    linea("ILUSTRACIONES CREADAS POR", 32, kNaranja, 16);
    contenido.image({.file = "emblema.png", .size = {182, 149.8}, .at = {app.centro.x, 0.3 * app.H}});
    linea("MÚSICA Y EFECTOS DE SONIDO", 0.6 * app.H, kClaro);
    linea("Originales del proyecto Vuzezezuruza", 0.6 * app.H + 15, kNaranja);
    linea("AGRADECIMIENTOS ESPECIALES", 0.75 * app.H, kClaro);
    linea("A las fuentes libres Averia, Cherry Bomb, Blankenburg y Cabin", 0.75 * app.H + 15, kNaranja);
    linea("Proyecto Vuzezezuruza\nHecho en República Dominicana.", 0.96 * app.H, kClaro);
}

}  // namespace

void creditos(const App& app) {
    const Group telon = app.stage.group();
    // The curtain swallows touches, so the menu beneath cannot be pressed while it is up.
    telon
        .rect({.size = {app.W, 520 * app.ratioy},
               .at = app.centro,
               .color = {0.2, 0.1, 0.25},
               .bottom = Color{0.1, 0.05, 0.15}})
        .swallowTouches();

    const Group contenido = telon.group();
    ponContenido(app, contenido);
    contenido.setAlpha(0);
    app.manager.to(contenido, {.alpha = 1, .time = 600ms});

    // The text fades from 4000 to 5000 ms and the curtain from 5000 to 6000, when `.remove` takes
    // it away. The contents are its child and go with it.
    app.manager.after(4000ms, [&app, telon, contenido] {
        app.manager.to(contenido, {.alpha = 0, .time = 1000ms});
        app.manager.to(telon, {.alpha = 0, .time = 1000ms, .delay = 1000ms, .remove = true});
    });
}

}  // namespace shell
