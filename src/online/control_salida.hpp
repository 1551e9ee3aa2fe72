// The keep-alive: it watches the opponent from the card to the result, and ends a match that he has left.
#pragma once

#include "online/fases.hpp"
#include "online/sesion.hpp"

namespace online {

// The watch runs on the manager, so every cancel-all stops it.
class ControlSalida {
public:
    // `AnotaVictoria` reports a win to the game server.
    ControlSalida(App& app, Sesion& sesion, Fases& fases, Callback AnotaVictoria);

    // Starts the watch unless it runs.
    void controlSalida();
    void QuitaControl() { ControlTimer_.cancel(); }

    // The opponent's messages.
    void alive(const Paquete& paquete);
    void stillalive(const Paquete& paquete);
    void muerto(const Paquete& paquete);

    // A win by abandonment, unless the match is already decided.
    void OponenteAbandono();
    // The opponent is gone from a decided match: there will be no rematch.
    void oponenteSeFue();

private:
    void vigila();
    void daPorPerdido();
    void partidaAbortada();
    void Mori();

    App& app_;
    Sesion& sesion_;
    Fases& fases_;
    const Callback AnotaVictoria_;

    Timer ControlTimer_;
    int OponenteSigueJugando_ = 0;  // ticks since his last answer
    int partidaesvalida_ = 0;       // his answers since the watch started
    Group avisoDeAborto_;
};

}  // namespace online
