// Random matchmaking: the game server pairs two players, and the one who found the other deals.
#pragma once

#include "online/fases.hpp"
#include "online/sesion.hpp"

namespace online {

class Busqueda {
public:
    Busqueda(App& app, const Sesion& sesion, Fases& fases, Ocurre ocurre)
        : app_(app), sesion_(sesion), fases_(fases), ocurre_(std::move(ocurre)) {}

    // Opens the waiting room and, with a chat id to give, opens the search.
    void buscapartida();
    // Opens a fresh waiting room and asks for an opponent.
    void intenta(int intento);
    // Withdraws the search at the game server.
    void retira() const;
    // Deals to the player that the game server has named.
    void reparte(const Hallado& hallado) const;

private:
    common::Query solicitud() const;
    void callbackinterno(const platform::WebEvent& evento, int intento) const;

    App& app_;
    const Sesion& sesion_;
    Fases& fases_;
    const Ocurre ocurre_;
};

}  // namespace online
