// Random matchmaking: the game server pairs two players, and the one who found the other deals.
#pragma once

#include "online/escenas.hpp"
#include "online/sesion.hpp"

namespace online {

class Busqueda {
public:
    Busqueda(App& app, const Sesion& sesion, Escenas& escenas, Ocurre ocurre)
        : app_(app), sesion_(sesion), escenas_(escenas), ocurre_(std::move(ocurre)) {}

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
    Escenas& escenas_;
    const Ocurre ocurre_;
};

}  // namespace online
