// The parchment box of all the game's dialogs.
#pragma once

#include <optional>
#include <string>

#include "ui/imagenes.hpp"
#include "ui/lienzo.hpp"

namespace shell {

using namespace ui::tipos;
using ui::Gesto;

struct Estampa {
    Estampa(std::string archivo, Size medida) : file(std::move(archivo)), size(medida) {}
    Estampa(Gesto gesto) : Estampa(ui::imagenDeGesto(gesto), ui::kTamanoDeCara) {}

    std::string file;
    Size size;
};

struct Mensaje {
    std::string titulo;
    std::string cuerpo;
    std::string etiqueta1;
    std::string etiqueta2;  // empty: one button
    std::optional<Estampa> imagen;
    // Gets the released button's number, 1 or 2, once the box has gone.
    std::function<void(int boton)> alPulsar;
};

// Opens the box above everything. The group may be moved into a screen's own, to go when that goes.
Group mensaje(const ui::Lienzo& lienzo, const Mensaje& contenido);

}  // namespace shell
