// The result screen: the execution, the answer, the settlement of coins and XP, and the way on.
#pragma once

#include "online/M/animacionpartida.hpp"
#include "online/datos.hpp"

namespace online {

// Either may remove the screen.
struct AvisosDelFinal {
    Callback revancha;  // only when the coins cover the bet; the button is gone by then
    Callback lobby;
};

class FinalPartida {
public:
    // Hides REVANCHA for good and centres LOBBY, also when the buttons are still to come.
    void ocultaRevancha();
};

namespace finalpartida {
// The screen itself adds the win or the loss, the bet and the XP to `Game`, and uploads it.
Owned<FinalPartida> nuevo(App& app, const Group& padre, const DatosPartida& partida, Resultado resultado,
                          const PiezasDispositivo& piezasOponente, const PiezasDispositivo& piezasPropias,
                          AvisosDelFinal avisos);
}  // namespace finalpartida

}  // namespace online
