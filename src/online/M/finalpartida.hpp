// The result screen: the execution, the answer, the settlement of coins and XP, and the way on.
#pragma once

#include "online/M/dispositivos.hpp"

namespace online {

// Either may remove the screen.
struct AvisosDelFinal {
    Callback revancha;  // only when the coins cover the bet; the button is gone by then
    Callback lobby;
};

struct BotonesDelFinal {
    Button revancha;
    Button lobby;
};

// REVANCHA and LOBBY, side by side at height `y`.
BotonesDelFinal ponBotonesDelFinal(App& app, const Group& grupo, double y, AvisosDelFinal avisos);

class FinalPartida {
public:
    FinalPartida(App& app, const Group& grupo, DatosPartida partida, Resultado resultado,
                 const PiezasDispositivo& perdedor, const PiezasDispositivo& ganador, AvisosDelFinal avisos);

    // Hides REVANCHA for good and centres LOBBY, also when the buttons are still to come.
    void ocultaRevancha();

private:
    bool victoria() const { return resultado_ == Resultado::Victoria; }
    void ponEscena(const PiezasDispositivo& perdedor, const PiezasDispositivo& ganador);
    void suenaDesenlace();
    void ponBotones();
    void ponLetrero();
    void ponPanel();
    void pideRevancha();

    App& app_;
    DatosPartida partida_;
    Resultado resultado_;
    AvisosDelFinal avisos_;
    Group barra_;
    Group raiz_;  // all that slides up to make room for the panel
    Group botonera_;
    BotonesDelFinal botones_;
};

namespace finalpartida {
// The screen itself adds the win or the loss, the bet and the XP to `Game`, and uploads it.
Owned<FinalPartida> nuevo(App& app, const Group& padre, const DatosPartida& partida, Resultado resultado,
                          const PiezasDispositivo& piezasOponente, const PiezasDispositivo& piezasPropias,
                          AvisosDelFinal avisos);
}  // namespace finalpartida

}  // namespace online
