// The match's header: both photos, how many letters each player has found, and whose turn it is.
#pragma once

#include "online/datos.hpp"

namespace online {

// The centre of a player's photo in the header; the turn clock stands on it.
Vec sitioDeFoto(const App& app, Lado lado);

class Cabecera {
public:
    Cabecera(App& app, const Group& grupo, const partidaDAT& data);

    // A move that has come back from the chat server, with who made it.
    void aplica(const PaqueteJugada& jugada, Lado quien);

private:
    void ponBandas();
    void ponCuenta(Lado quien, int encontradas);
    void cambiaTurno(Lado juega);
    void termina();

    App& app_;
    Group grupo_;
    int fichas_;
    Group marcador_ = grupo_.group();  // all that the last move hides at once
    Group bandaPropia_;
    Text turno_;
    Text cuentaPropia_;
    Text sombraDeCuenta_;
    Text cuentaOponente_;
    Group fotoPropia_;
    Group fotoOponente_;
};

namespace partida {
Owned<Cabecera> nuevo(App& app, const Group& padre, const partidaDAT& data);
}

}  // namespace online
