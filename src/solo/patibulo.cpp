/*
 * Builds the platform, the sand, the device, the face and the arms, all hidden, and reveals them
 * as misses come in. Each step from the second miss looks up a height for the device and an
 * expression for the face. The beheading resets the device to its raised height, swaps the
 * expression for a scream, drops the blade and hands the loose pieces to the physics. Both avanza
 * and decapita cancel the manager's transitions first, so each has to restore whatever may have
 * been cut short.
 */
#include "solo/patibulo.hpp"

#include "shell/carita.hpp"
#include "solo/ejecucion.hpp"

namespace solo {
namespace {

constexpr Size kBrazo{29, 26.5};
constexpr Size kArena{62.5, 17.5};
// The device waits at this y until the second miss brings it to kAlzada, which is also where the
// final drop starts.
constexpr double kFueraDeVista = -260;
constexpr double kAlzada = -100;

// The height is the device's y before the look's descenso is added; espera delays the move.
struct Paso {
    double patibulera;
    Gesto gesto;
    Millis espera = 0ms;
};

// From the second miss on.
constexpr std::array<Paso, 6> kPasos{{{kAlzada, Gesto::Tranquilo},
                                      {-50, Gesto::Inquieto},
                                      {-10, Gesto::Preocupado},
                                      {20, Gesto::Triste},
                                      {35, Gesto::Sudando},
                                      {50, Gesto::Panico, 100ms}}};

// The device, hidden. On a tall screen it falls further than its picture's chains reach, so a length of them
// is repeated upwards; every device's links repeat within that length.
Group cuelgaPatibulera(const App& app, const Group& padre, Vec at) {
    constexpr Size kSize = ui::kTamanoDePatibulera;
    constexpr Bounds kTramo{0, 64, kSize.w, 128};
    constexpr double kAltoQueAlcanzan = 568;

    const std::string imagen = ui::imagenDePatibulera(app.Game.patibuleraseleccionada);
    const Group colgada = padre.group(at);
    // Up to a height of 568 no strip is added; a height of 600 takes the loop once.
    for (int tramo = 0; tramo * kTramo.height() < app.H - kAltoQueAlcanzan; ++tramo) {
        const Vec sitio{0, -kSize.h / 2 - tramo * kTramo.height()};
        colgada.image({.file = imagen, .at = sitio, .anchor = kTop, .frame = kTramo});
    }
    colgada.image({.file = imagen, .size = kSize});
    colgada.setAlpha(0);
    return colgada;
}

}  // namespace

Patibulo::Patibulo(App& app, const Group& padre, AspectoDePatibulo aspecto)
    : app_(app), aspecto_(aspecto), grupo_(padre.group()) {
    const Vec base{app.centro.x, aspecto.base};
    base_ = pieza("imagenes nuevas/base01.png", {202.5, 75}, base);
    if (aspecto.arena) {
        for (const Vec sitio : {Vec{-60, 30}, Vec{60, 30}, Vec{80, 28}}) {
            arena_.push_back(pieza("arenaparaboton.png", kArena, base + sitio));
        }
        // The left mound is the same picture, mirrored.
        arena_.front().setScale({-1, 1});
    }
    // Created before the face and the arms, so the device hangs behind them.
    patibulera_ = cuelgaPatibulera(app, grupo_, {base.x, kFueraDeVista});

    const Vec cara = base - Vec{0, 12};
    cara_ = pieza(ui::imagenDeCara(app.Game.caraseleccionada), ui::kTamanoDeCara, cara);
    brazoIzquierdo_ = pieza("brazo.png", kBrazo, cara - Vec{40, 0});
    brazoDerecho_ = pieza("brazo.png", kBrazo, cara + Vec{40, aspecto.brazoDerechoCaido});
}

Image Patibulo::pieza(const std::string& imagen, Size size, Vec at) const {
    return grupo_.image({.file = imagen, .size = size, .at = at, .alpha = 0});
}

// By default the fade runs on plain, where the cancelling at the start of avanza does not reach
// it, so a quick next miss lets it finish.
void Patibulo::aparece(const Node& pieza, Millis time) const {
    (aspecto_.fundidosDelManager ? app_.manager : app_.plain).to(pieza, {.alpha = 1, .time = time});
}

void Patibulo::gesticula(Gesto gesto) {
    gesto_.remove();
    gesto_ = grupo_.image({.file = ui::imagenDeGesto(gesto), .size = ui::kTamanoDeCara, .at = cara()});
}

void Patibulo::avanza(int fallos) {
    app_.MASTER.suena(Sonido::PatibuleraBajando2);
    // The device's last descent may still be running; the new one starts from wherever it was
    // stopped.
    app_.manager.cancelTransitions();

    // At every step, so that a quick second miss does not leave the platform half faded in for good.
    app_.manager.to(base_, {.alpha = 1, .time = 500ms});
    for (const Image& monton : arena_) monton.setAlpha(1);
    if (fallos < 2) return;

    if (fallos == 2) aparece(cara_, 500ms);
    if (fallos == 3) aparece(brazoIzquierdo_, 400ms);
    if (fallos == 4) aparece(brazoDerecho_, 400ms);
    // The fade begun at the second miss may have been cancelled just above, so from the third on
    // the device is shown in full at once.
    if (fallos > 2) patibulera_.setAlpha(1);

    // Misses 2 to 7 map to entries 0 to 5; a higher number makes at throw. Miss 4 takes entry 2:
    // the device goes to -10 plus descenso, with the worried face.
    const Paso& paso = kPasos.at(fallos - 2);
    app_.manager.to(
        patibulera_,
        {.y = paso.patibulera + aspecto_.descenso, .alpha = 1, .time = 1000ms, .delay = paso.espera});
    gesticula(paso.gesto);
}

void Patibulo::decapita(Decapitacion como) {
    app_.manager.cancelTransitions();
    // Completes fades that the cancelling, or a quick last miss, cut short.
    for (const Image& pieza : {base_, cara_, brazoIzquierdo_, brazoDerecho_}) pieza.setAlpha(1);
    // The blade falls from the same height however far the misses had lowered it.
    patibulera_.setY(kAlzada + aspecto_.descenso);

    // The scream must come before the cut, which is at suelta plus 500 ms, or it would appear
    // after corta has cleared the expression. With kGrito and kSuelta the scream comes at 2000 ms
    // and the cut at 2600 ms.
    app_.manager.after(como.grito, grupo_, [this, victima = como.victima] {
        gesto_.remove();
        gesto_ = victima ? victima(grupo_, cara())
                         : shell::carita::nuevo(app_, grupo_, cara(), shell::carita::Expresion::Victima);
    });
    // Copies the whole argument, which is gone by the time the blade lands. The physics object is
    // kept in fisica_ so that reposa can stop it.
    const auto corta = [this, como] {
        gesto_.remove();
        fisica_ = ejecucion::sueltaCabeza(app_, grupo_, {cara_, brazoIzquierdo_, brazoDerecho_, como.suelo});
        if (como.alCortar) como.alCortar();
    };
    app_.manager.to(patibulera_,
                    {.y = cara().y - 150, .time = ejecucion::kCaida, .delay = como.suelta, .then = corta});
}

}  // namespace solo
