/*
 * Assembles a tabbed panel from overlapping layers and keeps handles to the parts that change when
 * a tab opens. Order of creation is order of depth: the tabs and the close tab come first, then
 * the paper that hides their feet, then the rails and the pane that takes the close tab's touches.
 * Releasing a tab's pane runs abre, which recolours the tabs and moves the gap between the rails,
 * and then the caller's callback. The backdrop and the curtain are separate pictures, each with
 * its own entrance.
 */
#include "ui/pestanas.hpp"

#include <algorithm>

#include "ui/boton.hpp"

namespace ui {
namespace {

constexpr double kPrimeraX = 44;
constexpr double kPaso = 92;
constexpr double kAltoDeFranja = 8;
constexpr double kMediaAbertura = 41;  // of the gap that the rails leave under the open tab

double xDe(int pestana) {
    return kPrimeraX + kPaso * pestana;
}

// The open tab's foot opens into the panel, so its paper takes on the panel's colour.
Color paraElPapel(Color papel) {
    constexpr Color kPieDePestana = rgb(249, 240, 239);
    // A tint multiplies the picture, so dividing by the foot's own colour cancels it: red 0.929
    // over 249/255 is about 0.951, and the foot comes out at 0.929. A channel brighter than the
    // foot stops at 1, as the default green does.
    const auto canal = [](double panel, double pie) { return std::min(1.0, panel / pie); };
    return {canal(papel.r, kPieDePestana.r), canal(papel.g, kPieDePestana.g),
            canal(papel.b, kPieDePestana.b)};
}

constexpr Size kCierre{42.5, 41};

Group ponCierre(const Group& grupo, const PanelConPestanas& aspecto, double x) {
    const Group cierre = grupo.group({x, aspecto.arriba - 20});
    cierre.image({.file = "botones/pestana0.png", .size = kCierre});
    cierre.image({.file = "botones/09.png", .size = {18, 19}, .at = {0, -1}});
    return cierre;
}

// The panel's paper hides the close tab's foot, so the tab is touched through a pane in front of the paper,
// as high as the part that shows, which a finger reaches from around it as it does any control.
void atiendeCierre(const Lienzo& lienzo, const Group& fila, const PanelConPestanas& aspecto, double x,
                   const Group& saltarin) {
    // With arriba at 165 the tab spans 124.5 to 165.5 and the paper starts at 157, so the pane is
    // 32.5 high.
    const double cima = aspecto.arriba - 20 - kCierre.h / 2;
    const double pie = aspecto.arriba - kAltoDeFranja;
    const Image zona =
        fila.rect({.size = {kCierre.w, pie - cima}, .at = {x, cima}, .anchor = kTop, .color = grey(1, 0)});
    pulsable(lienzo, zona, aspecto.alCerrar, {.saltarin = saltarin});
}

}  // namespace

Pestanas::Pestanas(const Lienzo& lienzo, const Group& grupo, const PanelConPestanas& aspecto) {
    const Group fila = grupo.group();
    for (int i = 0; i < kPestanas; ++i) {
        const RotuloDePestana& rotulo = aspecto.rotulos.at(i);
        Pestana& pestana = pestanas_.at(i);
        pestana.cara = fila.group({xDe(i), aspecto.arriba - 22});
        pestana.imagen = pestana.cara.image({.file = "botones/pestana2.png",
                                             .size = {109.5, 67},
                                             .at = {0, 9},
                                             .tint = paraElPapel(aspecto.papel)});
        pestana.rotulo = pestana.cara.text({.text = rotulo.texto,
                                            .font = fuente,
                                            .size = rotulo.size,
                                            .at = {0, rotulo.dy},
                                            .align = rotulo.align,
                                            .maxWidth = 74,
                                            .embossed = true});
    }
    const double xDelCierre = lienzo.W - 22;
    const Group cierre = ponCierre(fila, aspecto, xDelCierre);

    const double franja = aspecto.arriba - kAltoDeFranja;
    fila.rect({.size = {lienzo.W, lienzo.H - franja},
               .at = {0, franja},
               .anchor = kTopLeft,
               .color = aspecto.papel})
        .swallowTouches();
    // Each rail is anchored at its end by the gap, so setting its x places one edge of the gap.
    // The minimum of 400 keeps the outer end beyond the screen's edge, whichever tab is open.
    const auto linea = [&](Vec anchor) {
        return fila.image({.file = "botones/linea.png",
                           .size = {std::max(400.0, lienzo.W), 8.5},
                           .at = {0, franja + kAltoDeFranja / 2},
                           .anchor = anchor});
    };
    lineaIzquierda_ = linea(kRight);
    lineaDerecha_ = linea(kLeft);
    atiendeCierre(lienzo, fila, aspecto, xDelCierre, cierre);
    abre(0);

    // The pictures overlap by their clear margins, so each tab is touched through a pane of its own width.
    for (int i = 0; i < kPestanas; ++i) {
        const Image zona = cara(i).rect({.size = {kPaso, 48}, .color = grey(1, 0)});
        // Copies the handles instead of keeping this, so the callback does not depend on the life
        // of this object. The copy has to come after the rails are set, or abre would work on
        // empty ones.
        const auto elige = [pestanas = *this, alElegir = aspecto.alElegir, i] {
            pestanas.abre(i);
            // Releasing the tab that is already open calls this too.
            if (alElegir) alElegir(i);
        };
        pulsable(lienzo, zona, elige, {.saltarin = rotulo(i)});
    }
}

void Pestanas::abre(int pestana) const {
    for (int i = 0; i < kPestanas; ++i) {
        pestanas_.at(i).imagen.setGrey(i != pestana);
        rotulo(i).setColor(i == pestana ? kTurquesa : grey(0.5));
    }
    // Tab 1 is centred at 136, so the left rail ends at 95 and the right one starts at 177.
    lineaIzquierda_.setX(xDe(pestana) - kMediaAbertura);
    lineaDerecha_.setX(xDe(pestana) + kMediaAbertura);
}

Image fondoAzul(const Lienzo& lienzo, const Group& grupo, Millis time, Millis delay) {
    const Image fondo = grupo.rect(
        {.size = {lienzo.W, lienzo.H}, .anchor = kTopLeft, .color = rgb(34, 76, 117), .alpha = 0.2});
    lienzo.manager.to(fondo, {.alpha = 1, .time = time, .delay = delay});
    return fondo;
}

Image cortina(const Lienzo& lienzo, const Group& grupo, const Cortina& aspecto) {
    // Centred at -100 and 175 high, it starts with its lower edge at -12.5, just out of sight; at
    // the default y it hangs down to 125.
    const Image tela =
        grupo.image({.file = aspecto.imagen, .size = {725, 175}, .at = {lienzo.centro.x, -100}, .alpha = 0});
    lienzo.manager.to(tela, {.y = aspecto.y, .alpha = 1, .time = aspecto.time, .then = aspecto.alCaer});
    return tela;
}

}  // namespace ui
