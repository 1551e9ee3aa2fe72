/*
 * Builds a dialog as one group on the stage, from back to front: veil, parchment, texts, picture
 * and buttons. Everything hangs from that group, so removing it closes the whole dialog, which is
 * what a button does before it reports its number.
 */
#include "shell/mensaje.hpp"

#include "ui/boton.hpp"
#include "ui/paneles.hpp"

namespace shell {
namespace {

constexpr Size kPapiro{243.2, 296.4};

void ponPapiro(const ui::Lienzo& lienzo, const Group& caja, const Mensaje& contenido) {
    const Group papiro = caja.group(lienzo.centro);
    papiro.image({.file = "papiro.png", .size = kPapiro});
    papiro.image({.file = "filigrana.png", .size = kPapiro});
    // The seal fills the spot, 60 above the centre, where the picture would go.
    if (!contenido.imagen) papiro.image({.file = "sello.png", .at = {0, -60}});
    ui::entraRebotando(lienzo, papiro);
}

void ponTextos(const ui::Lienzo& lienzo, const Group& caja, const Mensaje& contenido) {
    // A title of two lines grows downwards, clear of the parchment's roller.
    caja.text({.text = contenido.titulo,
               .font = fuente,
               .size = 14,
               .at = lienzo.centro + Vec{0, 22 - kPapiro.h / 2 - 8.4},
               .anchor = kTop,
               .maxWidth = 190,
               .embossed = true});
    caja.text({.text = contenido.cuerpo,
               .font = fuente,
               .size = 9,
               .at = lienzo.centro + Vec{0, contenido.imagen ? 40 : 30},
               .box = {170, 120},
               .middle = true,
               .embossed = true});
}

// Positions count from the parchment's lower edge, 148.2 below the centre: an offset of -17 puts
// the button 131.2 below it.
void ponBotones(const ui::Lienzo& lienzo, const Group& caja, const Mensaje& contenido) {
    const auto pon = [&](int numero, Size size, Vec desdeElPie, ui::Etiqueta etiqueta) {
        const Vec at = lienzo.centro + Vec{0, kPapiro.h / 2} + desdeElPie;
        // The handler keeps its own copies, since `contenido` may be gone by the time of the
        // press. The box goes first, so that alPulsar can open another dialog without this one
        // lying beneath it. An empty alPulsar just closes the box.
        ui::boton(lienzo, caja,
                  {.imagen = "botones/botonmarron.png", .size = size, .at = at, .etiqueta = etiqueta},
                  [caja, numero, alPulsar = contenido.alPulsar] {
                      caja.remove();
                      if (alPulsar) alPulsar(numero);
                  });
    };
    if (contenido.etiqueta2.empty()) {
        pon(1, {91.58, 23.56}, {0, -17}, {contenido.etiqueta1, 12});
    } else {
        pon(1, {84.35, 21.7}, {-50, -16}, {contenido.etiqueta1, 10});
        pon(2, {84.35, 21.7}, {50, -16}, {contenido.etiqueta2, 10});
    }
}

}  // namespace

Group mensaje(const ui::Lienzo& lienzo, const Mensaje& contenido) {
    const Group caja = lienzo.stage.group();
    ui::velo(lienzo, caja, 0.8);
    ponPapiro(lienzo, caja, contenido);
    ponTextos(lienzo, caja, contenido);
    if (const auto& imagen = contenido.imagen) {
        caja.image({.file = imagen->file, .size = imagen->size, .at = lienzo.centro - Vec{0, 60}});
    }
    ponBotones(lienzo, caja, contenido);
    return caja;
}

}  // namespace shell
