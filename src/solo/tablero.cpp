/*
 * Draws the answer as stone tiles and animates them. The constructor stacks the parts of each tile
 * with the revealed ones hidden, and `revela` later cracks the stone and swaps them in. Tiles are
 * known by their index in the list of `Casilla` given at the start, which the callers of `revela`
 * and `resalta` must keep to. Changes that have to finish run on `plain`, while sparks and the
 * pacing of the celebration run on `manager`, which can be cut short. `distribucionletras::nuevo`
 * draws an answer already open, without a `Tablero`.
 */
#include "solo/tablero.hpp"

#include "common/text.hpp"
#include "ui/destellos.hpp"

namespace solo {
namespace {

using distribucionletras::Casilla;

constexpr const char* kPiedraOculta = "espacioletranew4.png";
constexpr const char* kPiedraRevelada = "espacioletranew3.png";
// Full passes over the board in `celebra`.
constexpr int kOleadas = 5;
constexpr ui::Destellos kDestellosDeSalto{.lado = {5, 30},
                                          .x = {{{-40, -10}, {10, 40}}},
                                          .y = {{{-60, -20}, {-60, -20}}},
                                          .origen = {0, -32},
                                          .giran = false,
                                          .detras = false};

Image ponPiedra(const Group& grupo, const Casilla& casilla, const char* imagen, double alpha = 1) {
    return grupo.image({.file = imagen, .size = casilla.size(), .at = casilla.centro, .alpha = alpha});
}

// The size and the lift follow the tile's scale: 40 and 12 at scale 1, 20 and 6 at scale 0.5.
// `desvio` is added as given, so a caller that wants it scaled must do so itself.
TextDesc letraDe(const Casilla& casilla, Vec desvio) {
    return {.text = common::encode(casilla.letra),
            .font = fuente,
            .size = 40 * casilla.escala,
            .at = casilla.centro + desvio - Vec{0, 12 * casilla.escala},
            .color = grey(0.2)};
}

// Takes the description by value, so the changes of colour and relief stay out of the caller's
// letter.
Text ponSombra(const Group& grupo, TextDesc letra) {
    letra.color = grey(0.4);
    letra.embossed = true;
    const Text sombra = grupo.text(letra);
    sombra.setScale({1.1, 1});
    return sombra;
}

void lanzaPiedritas(App& app, const Group& grupo, Vec desde) {
    platform::Random& azar = app.random;
    for (int quedan = azar.between(5, 10); quedan > 0; --quedan) {
        const Image piedrita =
            grupo.image({.file = "piedritas/piedra" + std::to_string(azar.between(1, 7)) + ".png",
                         .size = {4, 4},
                         .at = desde,
                         .scale = 0.1});
        app.plain.to(piedrita, {.x = desde.x + azar.between(-10, 40),
                                .y = desde.y + azar.between(-40, 40),
                                .scale = 1,
                                .time = 900ms});
        // Starts while the first flight still has 400 ms to go, pulls the pebble to 100 below its
        // origin and removes it at 1.5 s.
        app.plain.to(
            piedrita,
            {.y = desde.y + 100, .scale = 0.1, .alpha = 0, .time = 1000ms, .delay = 500ms, .remove = true});
    }
}

// The stone as it cracks, in three frames.
Image resquebraja(App& app, const Group& grupo, Vec at, double escala) {
    const Image bloque = grupo.image({.file = "bloque1.png", .size = Size{60, 74} * escala, .at = at});
    // Both timers are bound to the block, which the caller gets back and must remove itself.
    app.plain.after(100ms, bloque, [bloque] { bloque.setFile("bloque2.png"); });
    app.plain.after(200ms, bloque, [&app, grupo, bloque, at] {
        bloque.setFile("bloque3.png");
        lanzaPiedritas(app, grupo, at - Vec{0, 10});
    });
    return bloque;
}

void lanzaChispa(App& app, const Group& grupo, const char* imagen, double lado, Vec hastaMinimo,
                 Vec hastaMaximo) {
    const auto entre = [&](double a, double b) { return app.random.between(int(a), int(b)); };
    app.manager.to(grupo.image({.file = imagen, .size = {lado, lado}}),
                   {.x = entre(hastaMinimo.x, hastaMaximo.x) - grupo.x(),
                    .y = entre(hastaMinimo.y, hastaMaximo.y) - grupo.y(),
                    .alpha = 0,
                    .time = Millis(app.random.between(300, 500))});
}

}  // namespace

Tablero::Tablero(App& app, const Group& padre, const std::vector<Casilla>& casillas)
    : app_(app), grupo_(padre.group()) {
    for (const Casilla& casilla : casillas) {
        const double dx = 2 * casilla.escala;
        // The parts are created from back to front: hidden stone, revealed stone, shadow, letter.
        // The last three start unseen and wait for `revela`. The reference is used only within
        // this turn, as the next `emplace_back` may move the elements.
        const Ficha& ficha = fichas_.emplace_back(Ficha{
            .casilla = casilla,
            .hueco = ponPiedra(grupo_, casilla, kPiedraOculta),
            .bloquecito = ponPiedra(grupo_, casilla, kPiedraRevelada, 0),
            .sombra = ponSombra(grupo_, letraDe(casilla, {dx, 4})),
            .letra = grupo_.text(letraDe(casilla, {dx, 3})),
        });
        ficha.sombra.setAlpha(0);
        ficha.letra.setVisible(false);
    }
}

void Tablero::encogeHasta(double pie) const {
    const Bounds ocupa = grupo_.bounds();
    if (ocupa.bottom <= pie) return;
    // Shrinks about the middle of the top edge, which stays where it is. With the top at 180, the
    // bottom at 300 and `pie` at 270, the factor is 90 / 120 = 0.75. `pie` must lie below the top,
    // or the factor would not be positive.
    const double factor = (pie - ocupa.top) / ocupa.height();
    const Vec fijo{ocupa.centre().x, ocupa.top};
    grupo_.setScale(grupo_.scale() * factor);
    grupo_.setPosition(fijo + (grupo_.position() - fijo) * factor);
}

void Tablero::revela(int numero) const {
    // `at` throws on a number outside the board.
    const Ficha& ficha = fichas_.at(numero);
    ficha.hueco.setVisible(false);
    ficha.sombra.setAlpha(0.5);
    ficha.bloquecito.setAlpha(0.3);
    const Image bloque =
        resquebraja(app_, grupo_, {ficha.casilla.centro.x, ficha.letra.y()}, ficha.casilla.escala);

    // Runs when the stone's tween ends, at 500 ms: the cracked block gives way to the letter. It
    // holds copies of the handles, so it does not depend on the local reference.
    const auto descubre = [ficha, bloque] {
        ficha.bloquecito.setScale(1);
        ficha.letra.setVisible(true);
        bloque.remove();
    };
    // On `manager`, a cancel within the first 500 ms would leave the letter hidden and the block
    // in place.
    Timeline& plain = app_.plain;
    plain.to(ficha.bloquecito, {.scale = 1.1, .alpha = 1, .time = 200ms, .delay = 300ms, .then = descubre});
    plain.to(ficha.letra, {.scale = 1.1, .time = 500ms, .delay = 300ms});
    plain.to(ficha.letra, {.scale = 1, .time = 300ms, .delay = 1300ms});
}

void Tablero::resalta(int numero) const {
    const Ficha& ficha = fichas_.at(numero);
    ficha.letra.setScale(1.2);
    app_.manager.to(ficha.letra, {.scale = 1, .time = 400ms, .delay = 300ms});

    const Group chispas = grupo_.group(ficha.casilla.centro);
    // Five turns of two sparks give ten, 10 ms apart. The last ones fly for at most 500 ms, so
    // they are done by the time the group is removed at 600 ms.
    app_.manager.repeat(5, 10ms, chispas, [&app = app_, chispas](int) {
        lanzaChispa(app, chispas, "bolita.png", 25.5, {1, 105}, {290, 750});
        lanzaChispa(app, chispas, "destello.png", 20.5, {1, 100}, {280, 780});
    });
    // A miss or the pause stops the sparks in mid-air; they must not stay there.
    app_.plain.after(600ms, chispas, [chispas] { chispas.remove(); });
}

void Tablero::celebra() const {
    const int cuantas = static_cast<int>(fichas_.size());
    // An empty board would otherwise lead to a remainder by zero.
    if (cuantas == 0) return;
    app_.manager.repeat(kOleadas * cuantas, 50ms, grupo_, [&app = app_, fichas = fichas_, cuantas](int tic) {
        // `tic` counts from 1 and the wave runs from the last tile to the first. With 4 tiles,
        // tics 1 to 4 give 3, 2, 1, 0, and tic 5 starts again at 3; the 20 tics take about a
        // second.
        const Ficha& ficha = fichas[cuantas - 1 - (tic - 1) % cuantas];
        saltaFicha(app, app.plain, ficha.bloquecito, ficha.casilla.centro);
    });
}

// Up 4 in 100 ms and back in 150 ms. The rest position is passed in rather than read from the
// node, so a tile caught in mid-jump still lands at its proper height. The scale ends at 1
// whatever it was before.
void saltaFicha(App& app, Timeline& linea, const Node& ficha, Vec reposo) {
    linea.to(ficha, {.y = reposo.y - 4, .scale = 1.2, .time = 100ms});
    linea.to(ficha, {.y = reposo.y, .scale = 1, .time = 150ms, .delay = 100ms});
    ui::destellos(app, ficha, ficha.parent(), kDestellosDeSalto);
}

void distribucionletras::nuevo(App& app, const Group& grupo, std::string_view respuesta) {
    const double y0 = alturaSolo(cuentaPalabras(respuesta), app.H) + kAlzado;
    for (const Casilla& casilla : coloca(empaqueta(respuesta), kTablaSolo, y0)) {
        // Rows appear one after another: row 0 at 200 ms, row 2 at 600 ms. The timers are bound to
        // the group, and the tile is copied because the list is gone by then.
        app.plain.after(200ms * (casilla.fila + 1), grupo, [grupo, casilla] {
            ponPiedra(grupo, casilla, kPiedraOculta);
            ponPiedra(grupo, casilla, kPiedraRevelada);
            ponSombra(grupo, letraDe(casilla, Vec{4, 2} * casilla.escala));
            grupo.text(letraDe(casilla, Vec{4, 0} * casilla.escala));
        });
    }
}

}  // namespace solo
