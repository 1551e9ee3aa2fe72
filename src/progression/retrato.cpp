/*
 * Draws a face as two pictures, one laid over the other, and a device as a single one. Each is
 * scaled to the wanted height and keeps its proportions: 50 by 100 at height 25 becomes 12.5 by
 * 25.
 */
#include "progression/retrato.hpp"

#include "ui/imagenes.hpp"

namespace progression {

void ponRetrato(const ui::Group& grupo, const ElementoDesbloqueable& elemento, const Retrato& aspecto) {
    const auto pon = [&](const std::string& archivo, ui::Size natural) {
        grupo.image({.file = archivo,
                     .size = natural * (aspecto.alto / natural.h),
                     .at = aspecto.at,
                     .grey = aspecto.gris});
    };
    if (elemento.tipo == Tipo::Cara) {
        pon(ui::imagenDeCara(elemento.imagen()), ui::kTamanoDeCara);
        pon(ui::imagenDeGesto(ui::Gesto::Tranquilo), ui::kTamanoDeCara);
    } else {
        pon(ui::imagenDePatibulera(elemento.imagen()), ui::kTamanoDePatibulera);
    }
}

}  // namespace progression
