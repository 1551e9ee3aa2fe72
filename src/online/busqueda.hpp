// Random matchmaking: the game server pairs two players, and the one who found the other deals.
#pragma once

#include "online/fases.hpp"
#include "online/sesion.hpp"

namespace online {

class Busqueda {
public:
    Busqueda(App& app, Sesion& sesion, Fases& fases) : app_(app), sesion_(sesion), fases_(fases) {}

    // Opens the waiting room and asks for an opponent.
    void buscapartida();
    // Withdraws the search at the game server.
    void retira();

private:
    void intenta(int intento);
    common::Query solicitud() const;
    void callbackinterno(const platform::WebEvent& evento, int intento);
    void reparte(const shell::JugadorEnEspera& hallado);

    App& app_;
    Sesion& sesion_;
    Fases& fases_;
};

}  // namespace online
