// The two players' devices, side by side: every tile found lowers the blade over the other's face.
#pragma once

#include <functional>

#include "online/M/dispositivos.hpp"

namespace online {

class AnimacionPartida {
public:
    using AlTerminar = std::function<void(Resultado, const PiezasDispositivo& piezasOponente,
                                          const PiezasDispositivo& piezasPropias)>;

    AnimacionPartida(App& app, const Group& grupo, const DatosJugador& oponente, AlTerminar FINALPARTIDA);

    // Moves a blade, or ends the match; it ends only once.
    void Update(const AvancePartida& avance);

private:
    void termina(Resultado resultado);

    App& app_;
    AlTerminar FINALPARTIDA_;
    PiezasDispositivo piezasOponente_;
    PiezasDispositivo piezasPropias_;
    bool terminada_ = false;
};

namespace animacionpartida {
Owned<AnimacionPartida> nuevo(App& app, const Group& padre, const DatosJugador& oponente,
                              AnimacionPartida::AlTerminar FINALPARTIDA);
}

}  // namespace online
