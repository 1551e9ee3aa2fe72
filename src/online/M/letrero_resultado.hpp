// The outcome spelled in tiles, with the answer and its definition under it.
#pragma once

#include "online/datos.hpp"

namespace online {

struct Letrero {
    Resultado resultado = Resultado::Derrota;
    std::string palabra;
    std::string pista;
    Millis fichas = 100ms;      // before the tiles start to appear
    Millis olas = 3500ms;       // before a victory's waves are set going
    Millis respuesta = 1000ms;  // before the answer shows
    double altoDePista = 112;   // a longer definition shrinks
};

Group letreroResultado(App& app, const Group& padre, const Letrero& letrero);

}  // namespace online
