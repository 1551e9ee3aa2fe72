/*
 * Draws two devices side by side and moves their blades. ponDispositivos replaces numbers that
 * name no picture, builds both sets of pieces and then restacks them layer by layer. bajaNavaja
 * and alzaNavaja each work on one blade and share kNavajaAlzada as its raised height.
 */
#include "online/M/dispositivos.hpp"

#include <algorithm>

namespace online {
namespace {

constexpr Size kMadera{131.6, 216.4};
constexpr Size kCara{62.1, 61.8};
constexpr double kCentroDeMadera = 200;
constexpr double kTecho = kCentroDeMadera - kMadera.h / 2;
constexpr double kSuelo = kCentroDeMadera + kMadera.h / 2;
constexpr int kNavajaAlzada = 100;
constexpr int kRecorrido = 90;

Atuendo conocido(Atuendo atuendo) {
    // Frames count from 1 up to kPatibuleras itself, faces from 0 up to one below kCaras.
    if (atuendo.patibulera < 1 || atuendo.patibulera > shell::kPatibuleras)
        atuendo.patibulera = Atuendo{}.patibulera;
    if (atuendo.cara < 0 || atuendo.cara >= shell::kCaras) atuendo.cara = Atuendo{}.cara;
    return atuendo;
}

PiezasDispositivo ponDispositivo(const Group& grupo, Atuendo atuendo, double x, double xDeArena) {
    const Vec cuello{x, kSuelo - 45};
    return {
        .navaja = grupo.image({.file = "cuchilla" + std::to_string(atuendo.patibulera) + ".png",
                               .size = {84.8, 72.4},
                               .at = {x, kTecho + 15},
                               .anchor = kTop}),
        .madera = grupo.image({.file = "patibuleramadera.png", .size = kMadera, .at = {x, kCentroDeMadera}}),
        .arena1 = grupo.image({.file = "arenaparaboton.png", .size = {60, 17.5}, .at = {xDeArena, kSuelo}}),
        .cara = grupo.image({.file = ui::imagenDeCara(atuendo.cara), .size = kCara, .at = cuello}),
        .gestos = grupo.image({.file = ui::imagenDeGesto(Gesto::Tranquilo), .size = kCara, .at = cuello}),
    };
}

}  // namespace

Dispositivos ponDispositivos(const App& app, const Group& grupo, Atuendo izquierda, Atuendo derecha) {
    const double xIzquierda = app.centro.x - 80;
    const double xDerecha = app.centro.x + 54;
    const Dispositivos par{.izquierda = ponDispositivo(grupo, conocido(izquierda), xIzquierda, xDerecha),
                           .derecha = ponDispositivo(grupo, conocido(derecha), xDerecha, xIzquierda - 20)};
    using P = PiezasDispositivo;
    // Raising both sides one layer at a time puts both blades behind both frames and the faces in
    // front. In creation order the right frame would cover the left device's sand, which lies at
    // the right one's foot.
    for (const auto capa : {&P::navaja, &P::madera, &P::arena1, &P::cara, &P::gestos}) {
        (par.izquierda.*capa).toFront();
        (par.derecha.*capa).toFront();
    }
    return par;
}

void bajaNavaja(App& app, const Image& navaja, int encontradas, int total) {
    // Integer form of kRecorrido * encontradas / total, rounded to the nearest; total must not be
    // zero. With 3 of 7 found, (540 + 7) / 14 gives 39 and the blade goes to 139.
    const int bajada = (2 * kRecorrido * encontradas + total) / (2 * total);
    app.manager.to(navaja, {.y = kNavajaAlzada + bajada, .time = 300ms});
}

void alzaNavaja(App& app, const Image& navaja) {
    app.plain.to(navaja, {.y = kNavajaAlzada, .time = 1500ms, .delay = 200ms});
}

bool pantallaBaja(const App& app) {
    return app.H < 515;
}

void encogeEnPantallaBaja(const App& app, const Group& grupo, double y) {
    if (!pantallaBaja(app)) return;
    grupo.setScale(0.8);
    // The shift makes up for the scaling, so the middle stays put: on a width of 320, 160 becomes
    // 128 + 32 = 160.
    grupo.setPosition({0.1 * app.W, y});
}

}  // namespace online
