/*
 * Draws the shared dressing of the older screens: a shadowed title, a status banner and the
 * animated row of tiles shown during a search. The functions add to the group they are given and
 * keep no state; the two that write a status return its text so that the caller can change it
 * later.
 */
#include "legacy/adornos.hpp"

namespace legacy {
namespace {

constexpr int kCasillas = 5;

void ponCasillas(App& app, const Group& grupo, Color tinte) {
    // Integer division makes the middle tile number 2, so the five lie at -80, -40, 0, 40 and 80
    // from the centre.
    const auto sitio = [&app](int casilla) { return app.centro + Vec{40 * (casilla - kCasillas / 2), 0}; };
    const auto pon = [&](int casilla, Color color) {
        return grupo.image(
            {.file = "spacio letra.png", .size = {76.8, 82.8}, .at = sitio(casilla), .tint = color});
    };
    for (int casilla = 0; casilla < kCasillas; ++casilla) pon(casilla, tinte);

    const Image luz = pon(0, rgb(255, 196, 50));
    // A blink lasts twice `time`: up, then down once the delay has passed.
    const auto parpadea = [&app, luz](Millis time) {
        luz.setAlpha(0);
        app.manager.to(luz, {.alpha = 1, .time = time});
        app.manager.to(luz, {.alpha = 0, .time = time, .delay = time});
    };
    parpadea(500ms);
    // The later blinks take 2 x 250ms, the whole period, so the light is moved while it is faded
    // out.
    app.manager.after(500ms, luz, [=, &app] {
        app.manager.every(500ms, luz, [=, casilla = 0]() mutable {
            luz.setPosition(sitio(casilla));
            casilla = (casilla + 1) % kCasillas;
            parpadea(250ms);
        });
    });
}

}  // namespace

void ponTitulo(const Group& grupo, const Titulo& titulo) {
    const auto pon = [&](Vec at, Color color) {
        grupo.text({.text = titulo.texto, .font = fuente, .size = titulo.size, .at = at, .color = color});
    };
    pon({1, titulo.y + 1}, titulo.sombra);
    pon({0, titulo.y}, titulo.color);
}

Text ponEstado(App& app, const Group& grupo, const std::string& texto, double dy) {
    grupo.image({.file = "turno.png", .size = {290, 46}, .at = app.centro + Vec{0, dy}});
    return grupo.text({.text = texto,
                       .font = fuente,
                       .size = 16,
                       .at = app.centro + Vec{0, dy},
                       .color = kWhite,
                       .maxWidth = 240,
                       .embossed = true,
                       .emboss = kRelieveNegro});
}

Text ponBusqueda(App& app, const Group& grupo, const std::string& estado, Color tinte) {
    ponCasillas(app, grupo, tinte);
    return ponEstado(app, grupo, estado, -70);
}

}  // namespace legacy
