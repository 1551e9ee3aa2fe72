// The sound and music switches, and the volume panel that they open.
#pragma once

#include <string>

#include "ui/lienzo.hpp"

namespace shell {

using namespace ui::tipos;

struct App;

// Where the switches stand, and the little in which the panel differs from one screen to another.
struct Interruptores {
    Vec sonido;
    Vec musica;
    Size size{31.5, 33.25};

    std::string cerrar = "botones/09.png";
    Size sizeDeCerrar{18, 19};
    const char* fuenteDePasos = fuente;
    double letraDeApagar = 9;
};

// A switch that is off is grey, and a tap turns it on; a tap on one that is on opens the panel, in `grupo`.
void ponInterruptores(App& app, const Group& grupo, const Interruptores& aspecto);

}  // namespace shell
