// The match's header: both photos, how many letters each player has found, and whose turn it is.
#pragma once

#include "online/M/marcador.hpp"

namespace online {

class Cabecera {
public:
    Cabecera(App& app, const Group& grupo, const partidaDAT& data);

    // A move that has come back from the chat server, with who made it.
    void aplica(const PaqueteJugada& jugada, Lado quien);

private:
    void termina();

    App& app_;
    Group grupo_;
    int fichas_;
    Marcador marcador_;
};

namespace partida {
Owned<Cabecera> nuevo(App& app, const Group& padre, const partidaDAT& data);
}

}  // namespace online
