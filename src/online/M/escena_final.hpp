// The execution that ends a match, played on the two devices that are already on the screen.
#pragma once

#include "online/M/dispositivos.hpp"
#include "solo/ejecucion.hpp"

namespace online {

struct EscenaFinal {
    PiezasDispositivo victima;
    PiezasDispositivo testigo;
    solo::ejecucion::Velo velo;
    double freno = 50;  // how far above the face's centre the blade's top edge stops
    Millis fin = 6000ms;
    Callback alCaer;  // the blade has landed
    Callback alTerminar;
};

// Takes every touch until its end, and makes no sound. No cancel-all stops it; removing its group does.
Group ponEscenaFinal(App& app, const Group& padre, EscenaFinal escena);

}  // namespace online
