/*
 * Stacks the dungeon's pictures from back to front, keeps a lamp and a fog moving, and then plays
 * the gate's opening. The idle loops belong to the nodes they move, so removing those nodes ends
 * them. The opening is a chain of timers on the manager: the approach at once, the portcullis at
 * 1000 ms, the sunrise at 1500 ms and the caller's callback at 2500 ms. Each stage takes over
 * handles that an earlier one left, so their order matters, and cancelling the manager halfway
 * stops the chain.
 */
#include "solo/mazmorra.hpp"

#include <algorithm>

#include "ui/paneles.hpp"

namespace solo {
namespace {

// The shared y of the portcullis and the gate. The stopgap floor in tapaSuelo is placed from it
// too, at 2 * 195 - 40 = 350.
constexpr double kAlturaDePorton = 195;
constexpr Color kSuelo = rgb(133, 118, 143);
// The scale that the door reaches in acerca. The two leaves start at the same scale, so that they
// cover exactly the door they replace.
constexpr double kPuertaDeCerca = 1.5;

// Now, and again and again for as long as `dueno` lasts.
void ahoraYCada(App& app, Millis periodo, const Node& dueno, const Callback& accion) {
    accion();
    app.manager.every(periodo, dueno, accion);
}

}  // namespace

// The order of creation is the stacking order: the door lies furthest back, then the portcullis,
// the gate and the front wall, with the lamp and the fog over them.
Mazmorra::Mazmorra(App& app, const Group& grupo) : app_(app), grupo_(grupo) {
    const double medio = app.centro.x;
    puerta_ = grupo.image({.file = "puerta.png", .at = {medio, 230}});
    rastrillo_ = grupo.image({.file = "calabozo/hierros.png", .at = {medio, kAlturaDePorton}});
    rastrillo_.setScale({0.5, 0.4});
    porton_ = grupo.image({.file = "calabozo/puertacategorias.png", .at = {medio + 8, kAlturaDePorton}});
    muro_ = grupo.image({.file = "frentemuro.png", .at = {medio, 360}});
    emborrona(true);
    ponLampara();
    ponNieblaErrante();
}

void Mazmorra::emborrona(bool borroso) const {
    for (const Image& lejano : {puerta_, rastrillo_, porton_}) lejano.setBlur(borroso);
}

// The lit picture pulses over the unlit one: up to full in 200 ms, down again from 300 to 500 ms,
// then still until the next period at 1500 ms. The loop's owner is the flame, which goes when
// acerca removes the lamp.
void Mazmorra::ponLampara() {
    lamparas_ = grupo_.group({app_.centro.x - 128, 130});
    lamparas_.image({.file = "lamparaapagada.png"});
    const Image llama = lamparas_.image({.file = "lampara.png", .alpha = 0.8});
    ahoraYCada(app_, 1500ms, llama, [this, llama] {
        app_.manager.to(llama, {.alpha = 1, .time = 200ms});
        app_.manager.to(llama, {.alpha = 0.8, .time = 200ms, .delay = 300ms});
    });
}

// Anchored by its right edge, the fog at x 0 lies wholly off the left side. At W plus its width it
// is wholly off the right: with W 320 and a width of 400 it ends at 720. A run takes 15000 ms of a
// 15500 ms period, so it is over before the next one resets it.
void Mazmorra::ponNieblaErrante() {
    nieblaErrante_ = grupo_.image({.file = kNiebla, .at = {0, 340}, .anchor = kRight});
    ahoraYCada(app_, 15500ms, nieblaErrante_, [this] {
        nieblaErrante_.setX(0);
        nieblaErrante_.setAlpha(0.6);
        app_.manager.to(nieblaErrante_, {.x = app_.W + nieblaErrante_.width(), .alpha = 0, .time = 15000ms});
    });
}

void Mazmorra::ponNieblaBaja() {
    // On 480 the fog sits at 500, half sunk below the edge; on 568 it sits at 548.
    nieblaBaja_ = grupo_.group({0, app_.H - 20 + (sobra_ < 30 ? 40 : 0)});
    for (int cuarto = 1; const double alpha : {0.5, 0.2, 0.5}) {
        nieblaBaja_.image({.file = kNiebla, .at = {app_.W * cuarto++ / 4, 0}, .alpha = alpha});
    }
}

void Mazmorra::abre(Callback alTerminar) {
    acerca();
    app_.manager.after(1000ms, grupo_, [this] { subeRastrillo(); });
    app_.manager.after(1500ms, grupo_, [this] { amanece(); });
    app_.manager.after(2500ms, grupo_, std::move(alTerminar));
}

void Mazmorra::acerca() {
    Timeline& manager = app_.manager;
    emborrona(false);
    lamparas_.remove();
    // The targets of the door, the portcullis and the gate all move down with the height, so they
    // keep their places relative to each other: on 480 the gate goes to 240 and the portcullis to
    // 245, on 568 to 328 and 333.
    manager.to(puerta_, {.y = puerta_.y() + sobra_, .scale = kPuertaDeCerca, .time = 200ms, .delay = 200ms});
    manager.to(muro_, {.y = 2 * app_.H, .time = 1300ms, .remove = true});
    app_.MASTER.suena(Sonido::Transicion);
    manager.to(porton_, {.x = 0.55 * app_.W, .y = app_.H - 240, .scale = 2, .time = 600ms});
    app_.MASTER.patra(Patra::EscondePrincipal);
    manager.to(
        rastrillo_,
        {.y = kAlturaDePorton + 50 + sobra_, .xScale = 1, .yScale = 0.9, .time = 600ms, .then = [this] {
             app_.MASTER.patra(Patra::Blur);
         }});

    // Both calls send their pieces to the back, so the later one ends up behind: the sky lies
    // behind the clouds, and the clouds behind this floor.
    tapaSuelo();
    // On a short screen the wall leaves no sky to be seen.
    if (sobra_ >= 20) ponCielo();
}

// The front wall drops faster than the gate's floor grows, and would show a gap through its arch.
void Mazmorra::tapaSuelo() const {
    const Image suelo = grupo_.rect(
        {.size = {app_.W, app_.H}, .at = {0, 2 * kAlturaDePorton - 40}, .anchor = kTopLeft, .color = kSuelo});
    suelo.toBack();
    app_.manager.after(600ms, suelo, [suelo] { suelo.remove(); });
}

void Mazmorra::ponCielo() {
    nubes_ = grupo_.image({.file = "calabozo/nubes.png", .at = {app_.centro.x, 60}, .alpha = 0});
    nubes_.toBack();
    app_.manager.to(nubes_, {.alpha = 1, .time = 400ms});
    // The depth stays 140 up to a height of 675; on 812 it is 332 - 55 = 277.
    cielo_ = ui::cielo(app_, grupo_, std::max(140.0, sobra_ - 55));  // always down to the battlements
    cielo_.toBack();
}

void Mazmorra::subeRastrillo() {
    // The gate comes last and so ends in front. The portcullis is left out, and rises behind all
    // three.
    for (const Image& pieza : {cielo_, nubes_, porton_}) pieza.toFront();
    app_.manager.to(rastrillo_, {.y = -2 * app_.H, .time = 1000ms, .then = [this] { cielo_.remove(); }});
}

void Mazmorra::amanece() {
    Timeline& manager = app_.manager;
    nieblaErrante_.remove();
    nieblaBaja_.remove();

    // The centre is 100 below the middle, so a side of H + 200 puts the top edge at exactly 0. The
    // minimum of 702 takes over below a height of 502.
    const double lado = std::max(702.0, app_.H + 200);  // up to the top of the tallest screen
    const Image sol = grupo_.image(
        {.file = "calabozo/sol.png", .size = {lado, lado}, .at = app_.centro + Vec{0, 100}, .alpha = 0});
    sol.setIris({.centre = {0.5, 0.45}, .aperture = 0.2, .smoothness = 0.75, .showsInside = true});
    manager.to(sol, {.alpha = 1, .time = 600ms});
    // This, the leaves and the gate finish 1100 ms from here, 2600 ms after abre began, so the
    // callback at 2500 ms arrives during their last 100 ms.
    manager.to(sol, {.aperture = 1, .time = 600ms, .delay = 500ms});

    // Hidden and not removed, because abreHoja still reads its width and position.
    puerta_.setVisible(false);
    // Each leaf moves just its inner edge, outwards by 60 and shortened at both ends, which looks
    // like a door turning on its outer side.
    abreHoja("puertaizquierda.png", -1, {.bottomRight = {-60, -50}, .topRight = {-60, 10}});
    abreHoja("puertaderecha.png", 1, {.topLeft = {60, 10}, .bottomLeft = {60, -50}});

    porton_.toFront();
    manager.to(porton_, {.y = app_.centro.y + 70, .scale = 6, .alpha = 0, .time = 800ms, .delay = 300ms});
    manager.to(nubes_, {.alpha = 0, .time = 400ms});
}

// `lado` is -1 for the left leaf and 1 for the right one.
void Mazmorra::abreHoja(const char* imagen, double lado, const Corners& abierta) const {
    // A leaf's centre is a quarter of the enlarged door's width from the middle: a picture 200
    // wide is shown at 300, and its leaves stand 75 to each side.
    const Vec mitad{lado * kPuertaDeCerca * puerta_.width() / 4, 0};
    const Image hoja =
        grupo_.image({.file = imagen, .at = puerta_.position() + mitad, .scale = kPuertaDeCerca});
    app_.manager.to(hoja, {.corners = abierta, .time = 500ms});
    app_.manager.to(hoja, {.x = lado * 2 * app_.W, .scale = 2.5, .time = 800ms, .delay = 300ms});
}

}  // namespace solo
