// The outcome spelled in tiles, with the answer and its definition under it.
#pragma once

#include "online/datos.hpp"

namespace online {

// The tiles alone. They start to appear after `espera`; a victory's waves are set going after `olas`.
Group fichasDeResultado(App& app, const Group& padre, Resultado resultado, Millis espera, Millis olas);

// A plate behind all that the group holds, so that the arena does not show between the words.
void ponPlaca(const Group& textos);

struct Letrero {
    Resultado resultado = Resultado::Derrota;
    std::string palabra;
    std::string pista;
};

Group letreroResultado(App& app, const Group& padre, const Letrero& letrero);

}  // namespace online
