// The keep-alive: it watches the opponent from the card to the result, and ends a match that he has left.
#pragma once

#include "online/fases.hpp"
#include "online/sesion.hpp"

namespace online {

// The box that tells a player that his opponent has left and the match is his.
shell::Mensaje victoriaPorAbandono();

// The watch runs on the manager, so every cancel-all stops it.
class ControlSalida {
public:
    ControlSalida(App& app, const Sesion& sesion, Fases& fases, Ocurre ocurre)
        : app_(app), sesion_(sesion), fases_(fases), ocurre_(std::move(ocurre)) {}

    // Starts the watch unless it runs.
    void controlSalida();
    void QuitaControl() { ControlTimer_.cancel(); }

    // The opponent's messages.
    void alive(const Paquete& paquete) const;
    void stillalive(const Paquete& paquete);
    void muerto(const Paquete& paquete) const;

    // How a match ends without its last tile.
    void ganaPorAbandono();
    void partidaAbortada();
    void Mori();

private:
    void vigila();

    App& app_;
    const Sesion& sesion_;
    Fases& fases_;
    const Ocurre ocurre_;

    Timer ControlTimer_;
    int OponenteSigueJugando_ = 0;  // ticks since his last answer
    int partidaesvalida_ = 0;       // his answers since the watch started
    Group avisoDeAborto_;
};

}  // namespace online
