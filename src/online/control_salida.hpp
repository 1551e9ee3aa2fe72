// The keep-alive: it watches the opponent from the card to the result, and ends a match that he has left.
#pragma once

#include "online/escenas.hpp"
#include "online/sesion.hpp"

namespace online {

// The box that tells a player that his opponent has left and the match is his.
shell::Mensaje victoriaPorAbandono();

// The watch runs on the manager, so every cancel-all stops it. What it counts is the session's.
class ControlSalida {
public:
    ControlSalida(App& app, const Sesion& sesion, Escenas& escenas, Ocurre ocurre)
        : app_(app), sesion_(sesion), escenas_(escenas), ocurre_(std::move(ocurre)) {}

    // Starts the watch unless it runs, and from then on ticks the session's keep-alive.
    void controlSalida();
    void QuitaControl() { ControlTimer_.cancel(); }

    // How a match ends without its last tile.
    void ganaPorAbandono();
    void partidaAbortada();
    void Mori();

private:
    void vigila();

    App& app_;
    const Sesion& sesion_;
    Escenas& escenas_;
    const Ocurre ocurre_;

    Timer ControlTimer_;
    Group avisoDeAborto_;
};

}  // namespace online
