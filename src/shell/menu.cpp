/*
 * Runs the main menu in two layers: the scenery, built once and then only moved, and the front,
 * rebuilt by each call of aparece. Opening a screen pairs the screen with a call of patra, which
 * hides the front and slides the scenery to another part. Screens that leave the front standing
 * get vuelta() to bring it back. Those opened after clearing it need aparece again, since patra
 * alone would fade in an empty group.
 */
#include "shell/menu.hpp"

#include "shell/app.hpp"
#include "shell/puerta_online.hpp"
#include "ui/boton.hpp"
#include "ui/paneles.hpp"

namespace shell {
namespace {

constexpr Size kCastillo{258, 227.5};
constexpr Size kGradas{369.2, 207.48};
constexpr Size kLogo{295.2, 167.2};

double cimaDeGradas(const App& app) {
    return 240 + app.margen.y;
}

// One pass from right to left, 132.84 to either side of the centre, then a fade. Position and
// alpha are reset first because the previous pass left the light at the far end and transparent. A
// pass lasts 2200 ms, well within the 5000 ms between passes.
void barreConLuz(const App& app, const Image& luz) {
    const double alcance = 0.45 * kLogo.w;
    luz.setX(app.centro.x + alcance);
    luz.setAlpha(1);
    app.manager.to(luz, {.x = app.centro.x - alcance, .time = 2000ms});
    app.manager.to(luz, {.alpha = 0, .time = 200ms, .delay = 2000ms});
}

// A stone with an icon, half sunk in a mound of sand, rising into place.
void ponPiedra(const App& app, const Group& grupo, double dx, const char* icono, Callback accion,
               ui::Tacto tacto = {}) {
    // The button starts 10 below its place and rises to it. The sand is added after it and does
    // not move, so it covers the stone's foot throughout. With H at 500 the stone climbs from 470
    // to 460.
    const Vec sitio{app.centro.x + dx, 0.92 * app.H};
    const Button piedra = ui::boton(
        app, grupo,
        {.imagen = "piedra00.png", .size = {37.1, 39.2}, .at = sitio + Vec{0, 10}, .tacto = std::move(tacto)},
        std::move(accion));
    piedra.image({.file = icono, .size = {31.5, 33.25}});
    grupo.image({.file = "arenaparaboton.png", .size = {62.5, 17.5}, .at = sitio + Vec{0, 18}});

    piedra.face().setAlpha(0);
    app.manager.to(piedra.face(), {.alpha = 1, .time = 300ms, .delay = 100ms});
    app.manager.to(piedra, {.y = sitio.y, .time = 300ms, .delay = 100ms});
}

// Swells past full size and settles back. The second move is delayed by exactly the length of the
// first, so the two never pull at the scale together: with a delay of 500 ms the peak comes at 700
// and the rest at 900.
void brota(const App& app, const Node& boton, double escala, Millis delay) {
    boton.setAlpha(0);
    boton.setScale(0.9);
    app.manager.to(boton, {.scale = escala, .alpha = 1, .time = 200ms, .delay = delay});
    app.manager.to(boton, {.scale = 1, .time = 200ms, .delay = delay + 200ms});
}

}  // namespace

void Menu::aparece() {
    Master& MASTER = app_.MASTER;
    MASTER.stopFondo();
    // Music that is already playing goes on instead of starting over.
    if (!MASTER.sonando(Sonido::MusicaMenu) && app_.Game.musica) MASTER.suena(Sonido::MusicaMenu, kSinFin);

    const Group& frente = app_.capas.grupomenu;
    frente.clear();
    // patra leaves the front at alpha 0 when it hides it, so a fresh one must be made visible
    // again.
    frente.setAlpha(1);
    MASTER.menudesplegado = true;

    // lejanos_ doubles as the sign that the scenery exists; a second build would stack another
    // copy on the first.
    if (lejanos_.empty()) ponEscenario();
    ponLogo(frente);
    // The stones are built before the call begins, so they lie behind what ui::mirones adds.
    APARECENMIRONES(frente, ponPiedras(frente));
    buscaReward(frente, {app_.W - 25, app_.H - 25});
    ponModos(frente);
}

void Menu::ponEscenario() {
    ui::cielo(app_, app_.capas.gruporaiz, app_.H).toBack();

    const Group& capa = app_.capas.grupoescenario;
    const double medio = app_.centro.x;
    const double castillo = 100 + app_.margen.y + kCastillo.h / 2;
    const double pieDeGradas = cimaDeGradas(app_) + kGradas.h;
    // The ground starts 70 above the foot of the stands, at 377.48 when the margin is zero.
    const Vec suelo{medio, pieDeGradas - 70};

    // The order of the list is also the order of drawing. The ground comes later and covers what
    // reaches below its top edge.
    lejanos_ = {
        capa.image({.file = "fondo_nube2.png",
                    .size = {81.5, 82.5},
                    .at = {app_.W + 15, castillo - 120},
                    .anchor = kRight}),
        capa.image(
            {.file = "fondo_torrelmo.png", .size = kCastillo, .at = {app_.W, castillo}, .anchor = kRight}),
        capa.image({.file = "fondo_nube.png", .size = {154, 130}, .at = {0, castillo - 30}, .anchor = kLeft}),
    };
    capa.rect({.size = {app_.W, app_.H}, .at = suelo, .anchor = kTop, .color = rgb(225, 165, 136)});
    const Image arena = capa.image({.file = "arena.png", .size = {360.5, 309}, .at = suelo, .anchor = kTop});
    // Starts where the sand picture really ends, so no seam opens between them.
    capa.image({.file = "arenabaja.png", .at = {medio, arena.bounds().bottom}, .anchor = kTop});
    lejanos_.push_back(capa.image({.file = "fondo_mironesarriba.png",
                                   .size = kGradas,
                                   .at = {medio, cimaDeGradas(app_)},
                                   .anchor = kTop}));
    capa.image({.file = "arenamedia.png", .size = {371.8, 52.52}, .at = {medio, pieDeGradas - 40}});
}

void Menu::ponLogo(const Group& frente) {
    frente.image({.file = "patibulera05.png",
                  .size = ui::kTamanoDePatibulera,
                  .at = {app_.centro.x, 80 * app_.ratioy - 220},
                  .anchor = kTop});

    const Vec sitio{app_.centro.x, 86 * app_.ratioy};
    frente.image({.file = "logo-01.png", .size = kLogo, .at = sitio});
    const Image luz =
        frente.image({.file = "hazdeluz.png", .size = {56, 79.5}, .at = sitio, .tint = {1, 1, 0}});
    // A second logo, cut by a mask, lies over the light, which therefore shows just where this
    // copy does not cover it.
    frente.image({.file = "logo-01.png", .size = kLogo, .at = sitio})
        .setMask({.file = "logomask.png", .scale = {0.4, 0.4}});

    barreConLuz(app_, luz);
    app_.manager.every(5000ms, luz, [this, luz] { barreConLuz(app_, luz); });
}

Group Menu::ponPiedras(const Group& frente) {
    const Group piedras = frente.group();
    ponPiedra(app_, piedras, -80, "botones/21.png", [this] {
        patra(Patra::Esconde);
        app_.capas.gruporaiz.insert(app_.pantallas.mensajes(vuelta()));
    });
    ponPiedra(app_, piedras, -25, "botones/11.png", [this] {
        patra(Patra::Arriba);
        app_.capas.gruporaiz.insert(app_.pantallas.leaderboard(vuelta()));
    });
    ponPiedra(app_, piedras, 25, "botones/12.png", [this] { abreTienda(); });

    const auto abreAjustes = [this] {
        patra(Patra::Esconde);
        app_.pantallas.ajustes(vuelta());
    };
    // This stone has no ordinary action: its work goes in with the touch options.
    ponPiedra(app_, piedras, 80, "botones/18.png", {}, {.salta = false, .alTocar = abreAjustes});
    return piedras;
}

void Menu::APARECENMIRONES(const Group& frente, const Group& piedras) {
    const double altura = ui::alturaDeMirones(app_);
    // Lifts all the stones together in three steps: a height of 40 gives -80, one of 20 gives -50,
    // and zero gives -20.
    piedras.setY(altura > 35 ? -80 : altura > 0 ? -50 : -20);
    ui::mirones(app_, frente, 0);
}

void Menu::buscaReward(const Group& frente, Vec at) {
    const Button regalo = ui::boton(
        app_, frente, {.imagen = "botones/06.png", .size = {36, 37.6}, .at = at, .tacto = ui::kInerte},
        [this] { app_.pantallas.recompensaDiaria(); });
    // Two beats within a second, the second one stronger, each with a pause of 100 ms at its peak.
    app_.manager.to(regalo, {.scale = 1.1, .time = 200ms});
    app_.manager.to(regalo, {.scale = 1, .time = 200ms, .delay = 300ms});
    app_.manager.to(regalo, {.scale = 1.2, .time = 200ms, .delay = 500ms});
    app_.manager.to(regalo, {.scale = 1, .time = 200ms, .delay = 800ms});
}

void Menu::ponModos(const Group& frente) {
    const Vec medio{app_.centro.x, cimaDeGradas(app_) + kGradas.h / 2 + 20};
    const Button multijugador = ui::boton(app_, frente,
                                          {.imagen = "modomultijugador.png",
                                           .pulsado = "modomultijugador0.png",
                                           .size = {51, 49.5},
                                           .at = medio - Vec{45, 0}},
                                          [this] { abreMultijugador(); });
    const Button solitario = ui::boton(app_, frente,
                                       {.imagen = "modosolitario.png",
                                        .pulsado = "modosolitario0.png",
                                        .size = {44, 55},
                                        .at = medio + Vec{45, 0}},
                                       [this] { abreCategorias(); });
    brota(app_, solitario, 1.05, 500ms);
    brota(app_, multijugador, 1.2, 600ms);
}

void Menu::abreCategorias() {
    app_.capas.grupomenu.clear();
    // Starts below the screen and is filled after its move has been set up. patra cancels the
    // moves of the scenery and the front alone, so this one survives the call.
    const Group pantalla = app_.stage.group({0, app_.H + 100});
    app_.manager.to(pantalla, {.y = 0, .time = 800ms, .delay = 200ms});
    patra(Patra::ArribaCategorias);
    app_.pantallas.menucategorias(pantalla);
}

void Menu::abreTienda() {
    const Group tienda = app_.pantallas.tienda(vuelta());
    patra(Patra::ArribaTienda);
    // The shop is already built when it is put below the screen, from where it slides up.
    tienda.setY(app_.H);
    tienda.setAlpha(0.5);
    app_.manager.to(tienda, {.y = 0, .alpha = 1, .time = 800ms});
    app_.MASTER.menudesplegado = false;
}

void Menu::abreMultijugador() {
    if (!cruzaPuertaOnline(app_)) return;
    // Must come before the screen is opened and patra is called, or it would cancel the moves they
    // start.
    app_.manager.cancelAll();
    app_.capas.grupomenu.clear();
    app_.pantallas.multijugador();
    patra(Patra::Abajo);
}

// The callback holds `this`, so the menu must outlive any screen that keeps it.
Callback Menu::vuelta() {
    return [this] { patra(Patra::Vuelve); };
}

void Menu::emborrona(bool borroso) {
    for (const Image& lejano : lejanos_) lejano.setBlur(borroso);
}

void Menu::patra(Patra modo) {
    app_.MASTER.suena(Sonido::Cadena);
    Timeline& manager = app_.manager;
    const Group& escenario = app_.capas.grupoescenario;
    const Group& frente = app_.capas.grupomenu;
    // A longer move that is still under way would outlast this one and win.
    manager.cancelTransitions(escenario);
    manager.cancelTransitions(frente);
    // Every other mode clears the blur, which also covers a rush cut short before its own ending
    // could do so.
    emborrona(modo == Patra::Blur);
    if (modo != Patra::Vuelve) frente.setAlpha(0);

    // A positive offset pushes the scenery down and brings the sky into view; a negative one pulls
    // it up towards the sand. Without a margin they are 300 and -340, and the categories go on to
    // -840.
    const double cielo = 300 + app_.margen.y;
    const double arena = -340 - app_.margen.y;
    switch (modo) {
        case Patra::Vuelve:
            manager.to(escenario, {.y = 0, .time = 500ms});
            manager.to(frente, {.alpha = 1, .time = 500ms});
            // Coming back also wakes whatever was paused on this timeline.
            manager.resumeAll();
            break;
        case Patra::Arriba: manager.to(escenario, {.y = -200 * app_.ratioy, .time = 500ms}); break;
        case Patra::ArribaTienda: manager.to(escenario, {.y = arena, .time = 700ms}); break;
        case Patra::ArribaCategorias:
            manager.to(escenario, {.y = arena - 500, .time = 1100ms, .delay = 100ms});
            break;
        case Patra::EscondePrincipal: manager.to(escenario, {.y = cielo, .time = 50ms}); break;
        // Patra::Abajo has the same value and lands here too.
        case Patra::Esconde: manager.to(escenario, {.y = cielo, .time = 500ms}); break;
        case Patra::Blur:
            // Jumps to the sky without a transition, so the rush starts there wherever the scenery
            // was.
            escenario.setY(cielo);
            manager.to(escenario, {.y = arena, .time = 1000ms, .then = [this] { emborrona(false); }});
            break;
    }
}

}  // namespace shell
