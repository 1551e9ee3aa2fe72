// The two players' devices, side by side: every tile found lowers the blade over the other's face.
#pragma once

#include <functional>

#include "online/datos.hpp"

namespace online {

// One player's device on the screen.
struct PiezasDispositivo {
    Image navaja;  // anchored at its top edge
    Image madera;
    Image arena1;
    Image cara;
    Image gestos;
};

class AnimacionPartida {
public:
    using AlTerminar = std::function<void(Resultado, const PiezasDispositivo& piezasOponente,
                                          const PiezasDispositivo& piezasPropias)>;

    // Moves a blade, or ends the match; it ends only once.
    void Update(const AvancePartida& avance);
};

namespace animacionpartida {
Owned<AnimacionPartida> nuevo(App& app, const Group& padre, const DatosJugador& oponente,
                              AnimacionPartida::AlTerminar FINALPARTIDA);
}

}  // namespace online
