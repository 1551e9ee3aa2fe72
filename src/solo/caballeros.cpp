/*
 * Lays out a sideways row of nine knights, each with a weapon and a shield that shows a category
 * and its progress. The height of the screen decides the sizes and how low the row stands. Each
 * knight gets a group of its own inside the scroll view, and the shield goes in last so that it
 * covers him. Releasing a shield passes its category to the caller's function.
 */
#include "solo/caballeros.hpp"

#include <algorithm>

#include "solo/mazmorra.hpp"
#include "solo/paquetes.hpp"
#include "ui/boton.hpp"

namespace solo {
namespace {

// The tenth category has no words.
constexpr int kCaballeros = 9;
// Six weapons serve nine knights, so category 7 starts again with the first.
constexpr std::array kArmas{"calabozo/espada.png", "calabozo/banderin.png", "calabozo/arco.png",
                            "calabozo/cuerno.png", "calabozo/daga.png",     "calabozo/trompeta.png"};
constexpr Size kCaballero{400, 621};
constexpr Size kEscudo{320, 407};
constexpr Vec kSitioDeEscudo{-35, 60};  // from the knight's centre
constexpr double kSolape = 30;
constexpr double kLargoDeBarra = 62.5;

struct Tallas {
    double caballero;
    double escudo;
    double bajada;
};

// `sobra` is the height beyond 480 units. Between 10 and 150 the sizes hold still and only the
// drop grows: 88 to spare lowers the row by 79.2.
Tallas tallasPara(double sobra) {
    if (sobra > 150) return {0.6, 0.46, 140};
    if (sobra < 10) return {0.48, 0.35, 20};
    return {0.5, 0.37, 0.9 * sobra};
}

void ponProgreso(const Group& escudo, Progreso progreso) {
    escudo.text(
        {.text = std::to_string(progreso.jugadas) + " de " + std::to_string(progreso.total) + " palabras",
         .font = fuente,
         .size = 8,
         .at = {0, -10},
         .embossed = true});
    const Vec barra{0, 7};
    escudo.image({.file = "botonprogreso.png", .at = barra, .grey = true});
    const double falta = (100 - progreso.porcentaje()) / 100.0;
    // The mask slides left by the missing share of the bar: at 40 percent it stands at -62.5 * 0.6
    // - 1 = -38.5.
    escudo.image({.file = "barraprogreso.png", .at = barra, .tint = {0.5, 1, 0.5}})
        .setMask({.file = "barraprogres.png", .offset = {-kLargoDeBarra * falta - 1, 0}});
}

void ponEscudo(App& app, const Group& escudo, int categoria, double talla, Callback alElegir) {
    // The category has to exist, since the result of the lookup for its name is used without a
    // check.
    escudo.image({.file = "escudocaballero.png", .size = kEscudo * talla});
    escudo.text({.text = std::string(common::buscaCategoria(categoria)->nombre),
                 .font = fuente2,
                 .size = 11,
                 .at = {0, -28},
                 .box = {92, 29},
                 .middle = true,
                 .embossed = true});
    ponProgreso(escudo, progresoDe(app.Game, categoria));

    const auto toca = [&app, escudo] {
        app.clic();
        ui::pop(app, escudo, 0.98);
    };
    const auto suelta = [escudo, alElegir = std::move(alElegir)] {
        escudo.setScale(1);
        alElegir();
    };
    // The shields lie inside a scroll view, so a drag that starts on one must not choose it.
    escudo.onPress({.began = toca, .released = suelta, .cancelOnDrag = true});
}

// Pulls the lower left corner out by 3 and brings it back. The way back ends after 1000 ms, so
// `cada` has to be longer than that or the turns run into each other.
void mece(App& app, const Image& caballero, Millis cada) {
    app.manager.every(cada, caballero, [&app, caballero] {
        app.manager.to(caballero, {.corners = Corners{.bottomLeft = {-3, 0}}, .time = 400ms});
        app.manager.to(caballero, {.corners = Corners{}, .time = 400ms, .delay = 600ms});
    });
}

void ponCaballero(App& app, const Group& puesto, int categoria, double talla) {
    const Size size = kCaballero * talla;
    puesto.image({.file = kNiebla, .size = {size.w, 56}, .at = {0, size.h / 2 - 10}, .alpha = 0.5});
    // The periods run from 1550 ms to 1950 ms, so that the knights don't sway in step.
    mece(app, puesto.image({.file = "caballero.png", .size = size}), 1500ms + 50ms * categoria);
    puesto.image({.file = kArmas[(categoria - 1) % kArmas.size()],
                  .size = Size{160, 420} * talla,
                  .at = Vec{110, -80} * talla});
}

}  // namespace

Node ponCaballeros(App& app, const Group& grupo, const std::function<void(int)>& alElegir) {
    const Tallas tallas = tallasPara(app.H - 480);
    const Size size = kCaballero * tallas.caballero;
    const Vec primero{size.w / 2 + 6, size.h / 2 + 50};
    // The row stands higher wherever the screen's foot would cut the knights' feet or the shields' tips off.
    const double punta = primero.y + kSitioDeEscudo.y + kEscudo.h * tallas.escudo / 2;
    const double pies = primero.y + size.h / 2;
    // On a screen 568 high the three limits are 219.2, 215.5 and 203.5, so the feet decide.
    const double cima = std::min({140 + tallas.bajada, app.H - punta - 12, app.H - pies - 4});

    const ScrollView fila = grupo.scrollView(
        {.topLeft = {0, cima}, .size = {app.W, app.H / 2 + 140}, .horizontal = true, .vertical = false});
    for (int categoria = 1; categoria <= kCaballeros; ++categoria) {
        // Neighbours overlap by kSolape: knights 200 wide stand 170 apart.
        const Group puesto = fila.content().group(primero + Vec{(categoria - 1) * (size.w - kSolape), 0});
        ponCaballero(app, puesto, categoria, tallas.caballero);
        // [=] copies the caller's function itself, so the shield doesn't depend on the reference
        // passed in.
        ponEscudo(app, puesto.group(kSitioDeEscudo), categoria, tallas.escudo, [=] { alElegir(categoria); });
    }
    return fila;
}

}  // namespace solo
