/*
 * Builds the layers, frames and scenery of popups and queues the transitions that bring them in.
 * What is created goes into the caller's group and is handed back, and nothing is kept here. The
 * crowd's picture and the query for its top share one calculation, so a layout can ask where the
 * crowd will stand before it has risen; both need the same hundidos.
 */
#include "ui/paneles.hpp"

namespace ui {

Image velo(const Lienzo& lienzo, const Group& grupo, double alpha, Color color) {
    const Image capa = grupo.rect(
        {.size = {3 * lienzo.W, 3 * lienzo.H}, .at = lienzo.centro, .color = color, .alpha = alpha});
    capa.swallowTouches();
    return capa;
}

Image veloTardio(const Lienzo& lienzo, const Group& grupo, double alpha, Millis time) {
    // Touches are blocked from this moment, well before the layer is dark.
    const Image capa = velo(lienzo, grupo, 0.01);
    lienzo.manager.to(capa, {.alpha = alpha, .time = time, .delay = 500ms});
    return capa;
}

void entraRebotando(const Lienzo& lienzo, const Node& panel) {
    // All four are queued at once, and each delay is the sum of the times before it, so changing
    // one time means moving every later delay.
    lienzo.plain.to(panel, {.scale = 1.1, .time = 200ms});
    lienzo.plain.to(panel, {.scale = 1, .time = 100ms, .delay = 200ms});
    lienzo.plain.to(panel, {.scale = 1.05, .time = 100ms, .delay = 300ms});
    lienzo.plain.to(panel, {.scale = 1, .time = 50ms, .delay = 400ms});
}

void entraLatiendo(const Lienzo& lienzo, const Node& panel, Millis delay) {
    lienzo.manager.to(panel, {.scale = 1.1, .alpha = 1, .time = 100ms, .delay = delay});
    // The swell ends at delay + 100 ms, so the panel holds its largest size for 50 ms.
    lienzo.manager.to(panel, {.scale = 1, .time = 200ms, .delay = delay + 150ms});
}

PanelRojo panelRojo(const Lienzo& lienzo, const Group& grupo, double y) {
    const auto marco = [&](double altura) {
        return grupo.image(
            {.file = "recuadrorojo.png", .size = {305.9, 305.9}, .at = {lienzo.centro.x, altura}});
    };
    PanelRojo panel{.abajo = marco(y), .arriba = marco(y - 100)};
    panel.arriba.setWipe({.direction = {0, 1}, .smoothness = 0.2, .progress = 0.6});
    panel.borde = panel.abajo.bounds();
    // Stretches the border over both frames: with y = 300 it runs from 200 - 152.95 = 47.05 down
    // to 452.95.
    panel.borde.top = panel.arriba.bounds().top;
    return panel;
}

double alturaDeMirones(const Lienzo& lienzo) {
    const double sobra = lienzo.H - 480;
    // Both limits are strict: a height of 600 leaves 120 and gives 70, 568 leaves 88 and gives 35,
    // and 550 leaves exactly 70 and gives 0.
    return sobra > 100 ? 70 : sobra > 70 ? 35 : 0;
}

namespace {

constexpr Size kMirones{362.1, 148};

double centroDeMirones(const Lienzo& lienzo, double hundidos) {
    const double altura = alturaDeMirones(lienzo);
    // With no room to rise, the centre sits on the screen's foot, so the upper 74 units show and
    // hundidos is ignored.
    return altura > 0 ? lienzo.H - altura + hundidos : lienzo.H;
}

}  // namespace

Image mirones(const Lienzo& lienzo, const Group& grupo, double alpha, double hundidos) {
    const Image gente = grupo.image({.file = "fondo_mironesabajo.png",
                                     .size = kMirones,
                                     .at = {lienzo.centro.x, lienzo.H + 270},
                                     .alpha = alpha});
    const bool asoman = alturaDeMirones(lienzo) > 0;
    lienzo.manager.to(
        gente,
        {.y = centroDeMirones(lienzo, hundidos), .alpha = 1, .time = 500ms, .delay = asoman ? 300ms : 800ms});
    return gente;
}

double cimaDeMirones(const Lienzo& lienzo, double hundidos) {
    return centroDeMirones(lienzo, hundidos) - kMirones.h / 2;
}

Image cielo(const Lienzo& lienzo, const Group& grupo, double alto) {
    return grupo.rect({.size = {lienzo.W, alto},
                       .anchor = kTopLeft,
                       .color = rgb(148, 232, 255),
                       .bottom = rgb(84, 178, 255)});
}

}  // namespace ui
