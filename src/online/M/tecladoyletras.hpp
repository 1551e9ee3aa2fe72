// The online board: the hidden answer, the keyboard, the turn clock and the buttons around them.
#pragma once

#include <functional>

#include "online/datos.hpp"

namespace online {

// What the board asks of the match.
struct AvisosDelTablero {
    std::function<void(const PaqueteJugada&)> jugada;
    Callback merindo;
    std::function<void(const Nubecita&)> nubecita;
};

// It starts out waiting.
class TecladoYLetras {
public:
    void tuturno();
    void espera();
    void oponenteencontroletra();
    // Takes the board off the screen.
    void finalpartida();
};

namespace tecladoyletras {
// Its popups open in `padre`, above whatever is there by then.
Owned<TecladoYLetras> nuevo(App& app, const Group& padre, const DatosPartida& partida, bool sonamigos,
                            AvisosDelTablero avisos);
}  // namespace tecladoyletras

}  // namespace online
