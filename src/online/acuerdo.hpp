// The three messages with which two games confirm a deal, and the start of the match that they agree on.
#pragma once

#include "online/control_salida.hpp"
#include "online/jugadas.hpp"
#include "online/revancha.hpp"

namespace online {

class Acuerdo {
public:
    Acuerdo(App& app, Sesion& sesion, Fases& fases, ControlSalida& salida, Jugadas& jugadas,
            Revancha& revancha)
        : app_(app),
          sesion_(sesion),
          fases_(fases),
          salida_(salida),
          jugadas_(jugadas),
          revancha_(revancha) {}

    // Dealer to receiver, back, and to the receiver again.
    void pasarmisdatos(const Paquete& paquete, const platform::ChatPeer& remitente);
    void devuelvomisdatos(const Paquete& paquete, const platform::ChatPeer& remitente);
    void iniciarpartida();

    // Opens the card of the match that the session holds.
    void empieza();

private:
    bool admite(const Reparto& reparto) const;

    App& app_;
    Sesion& sesion_;
    Fases& fases_;
    ControlSalida& salida_;
    Jugadas& jugadas_;
    Revancha& revancha_;
};

}  // namespace online
