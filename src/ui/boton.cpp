/*
 * Turns display objects into buttons by giving them three touch handlers. The start of a touch
 * brings the click and the pop or growth, a release undoes the growth and runs the action, and a
 * cancelled touch only undoes the growth. The functions that build picture buttons pass them
 * through pulsable too, so they react by the same rules.
 */
#include "ui/boton.hpp"

namespace ui {
namespace {

constexpr double kCrecida = 1.1;

// Full size, mirrored if the object is.
Vec escalaDeReposo(const Node& objeto) {
    // Only the sign of the scale is read, so a pop that starts during another does not build on
    // it: at 1.06 the rest is still 1 and the new pop starts at 1.1. An object shown at another
    // size ends at 1.
    return {objeto.scale().x < 0 ? -1 : 1, objeto.scale().y < 0 ? -1 : 1};
}

}  // namespace

void pop(const Lienzo& lienzo, const Node& objeto, double escala, Millis time) {
    const Vec reposo = escalaDeReposo(objeto);
    objeto.setScale(reposo * escala);
    lienzo.manager.to(objeto, {.xScale = reposo.x, .yScale = reposo.y, .time = time});
}

void pulsable(const Lienzo& lienzo, const Node& objeto, Callback accion, Tacto tacto) {
    const Node saltarin = tacto.saltarin ? tacto.saltarin : objeto;
    // A pop shrinks back by itself, so only growth has to be undone.
    const auto suelta = [saltarin, crece = tacto.crece] {
        if (crece) saltarin.setScale(escalaDeReposo(saltarin));
    };
    // Holds lienzo by reference, so it must outlive the button.
    const auto toca = [&lienzo, saltarin, tacto] {
        if (tacto.suena) lienzo.clic();
        if (tacto.crece) {
            saltarin.setScale(escalaDeReposo(saltarin) * kCrecida);
        } else if (tacto.salta) {
            pop(lienzo, saltarin);
        }
        if (tacto.alTocar) tacto.alTocar();
    };
    const auto actua = [suelta, accion = std::move(accion)] {
        suelta();
        if (accion) accion();
    };
    objeto.onPress({.began = toca, .released = actua, .cancelled = suelta, .cancelOnDrag = tacto.quieto});
}

Button boton(const Lienzo& lienzo, const Group& grupo, const Boton& aspecto, Callback accion) {
    const Etiqueta& etiqueta = aspecto.etiqueta;
    const Button hecho = grupo.button({.image = aspecto.imagen,
                                       .pressedImage = aspecto.pulsado,
                                       .size = aspecto.size,
                                       .at = aspecto.at,
                                       .label = {.text = etiqueta.texto,
                                                 .font = etiqueta.font,
                                                 .size = etiqueta.size,
                                                 .at = etiqueta.at,
                                                 .color = etiqueta.color,
                                                 .embossed = etiqueta.embossed},
                                       .pressedLabelColor = etiqueta.pulsada});
    pulsable(lienzo, hecho, std::move(accion), aspecto.tacto);
    return hecho;
}

Button botonCerrar(const Lienzo& lienzo, const Group& grupo, const Node& panel, Callback accion,
                   Tacto tacto) {
    // y grows downwards: a 200 x 100 panel centred at (160, 240) gets its cross at (246, 204).
    // This needs grupo to share the coordinates of the panel's parent.
    const Vec esquina = panel.position() + Vec{panel.width() / 2 - 14, 14 - panel.height() / 2};
    return boton(lienzo, grupo,
                 {.imagen = "botones/09.png", .size = {18, 19}, .at = esquina, .tacto = std::move(tacto)},
                 std::move(accion));
}

}  // namespace ui
