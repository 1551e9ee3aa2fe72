/*
 * Supplies the separate effects of the execution scene: a veil with an iris, splashes, a touch
 * blocker, the run of sounds, and falling pieces moved by physics. The functions don't call one
 * another, so the caller sets their order and timing. The veil and the physics run on app.plain,
 * while splashes and sounds follow the timeline they are given.
 */
#include "solo/ejecucion.hpp"

#include "platform/physics.hpp"
#include "ui/paneles.hpp"

namespace solo::ejecucion {
namespace {

constexpr Vec kGravedad{0, 6};

}  // namespace

Image ponVelo(App& app, const Group& grupo, const Velo& velo) {
    const Image capa =
        grupo.rect({.size = velo.size, .at = velo.at, .color = {0.2, 0, 0.1}, .alpha = velo.alpha});
    capa.setIris({.centre = velo.iris, .aperture = 0, .smoothness = 0.75});
    // The iris opens in three jerks, with 100 ms of rest after each of the first two. At kGrito it
    // opens fully while the veil fades, and the fade, being the longer, is what removes it.
    app.plain.to(capa, {.aperture = velo.apertura / 3, .time = 200ms, .delay = 100ms});
    app.plain.to(capa, {.aperture = velo.apertura * 2 / 3, .time = 200ms, .delay = 400ms});
    app.plain.to(capa, {.aperture = velo.apertura, .time = 200ms, .delay = 700ms});
    app.plain.to(capa, {.aperture = 1, .time = 200ms, .delay = kGrito});
    app.plain.to(capa,
                 {.alpha = 0, .time = 1200ms, .delay = kGrito, .then = velo.alQuitarse, .remove = true});
    return capa;
}

Image salpica(App& app, Timeline& linea, const Group& grupo, const Salpicadura& salpicadura) {
    const Image mancha = grupo.image({.file = "salpicadura.png",
                                      .size = salpicadura.size,
                                      .at = salpicadura.at,
                                      .alpha = 0,
                                      .scale = 0.2});
    linea.to(mancha, {.scale = 0.9, .alpha = 1, .time = 300ms, .delay = salpicadura.salta});
    // Both delays count from the call, so `resbala` should leave `salta` its 300 ms to finish.
    linea.to(mancha,
             {.y = app.H + 500, .alpha = 0, .time = 2500ms, .delay = salpicadura.resbala, .remove = true});
    return mancha;
}

Image bloquea(App& app, const Group& grupo) {
    return ui::velo(app, grupo, 0.1);
}

// The first sound plays at once; the others wait on `linea` and belong to `dueno`.
void suena(App& app, Timeline& linea, const Node& dueno, Callback alFinal) {
    const auto luego = [&](Millis espera, Sonido sonido) {
        linea.after(espera, dueno, [&app, sonido] { app.MASTER.suena(sonido); });
    };
    app.MASTER.suena(Sonido::Expectativa);
    luego(1500ms, Sonido::VozPatibulera);
    luego(2300ms, Sonido::Cuchilla);
    luego(2500ms, Sonido::CabezaAlSuelo);
    luego(2500ms, Sonido::Risa1);
    luego(3500ms, Sonido::CabezaDeslizandose);
    luego(3500ms, Sonido::Risa2);
    // `alFinal` may be empty. It runs when the last two sounds start, without waiting for them to
    // end.
    if (alFinal) linea.after(3500ms, dueno, std::move(alFinal));
}

Node sueltaCabeza(App& app, const Group& grupo, const Despojos& despojos) {
    const Group mundo = grupo.group();
    platform::Physics* fisica = mundo.own<platform::Physics>(app.plain, kGravedad).get();
    // Without a physics world the group goes back empty, and the pieces stay where they are.
    if (!fisica) return mundo;

    // The head is twenty times as dense as the arms.
    fisica->addBall(despojos.cara, 37.5, {.density = 2, .friction = 0.3, .bounce = 0.5}, 50);
    fisica->addBall(despojos.brazoIzquierdo, 6, {.density = 0.1, .friction = 0.4, .bounce = 0.3}, -30);
    fisica->addBall(despojos.brazoDerecho, 6, {.density = 0.1, .friction = 0.3, .bounce = 0.2});
    for (const Node& pieza : despojos.suelo) {
        fisica->addFloor(pieza, {.density = 2, .friction = 0.3, .bounce = 0.3});
    }
    return mundo;
}

Node ponSuelo(App& app, const Group& grupo, double y) {
    // An unseen strip across the whole width, centred on `y`, so its upper edge lies 10 above.
    return grupo.rect({.size = {app.W, 20}, .at = {app.centro.x, y}, .alpha = 0});
}

}  // namespace solo::ejecucion
