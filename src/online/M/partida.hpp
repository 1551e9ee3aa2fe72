// The match's header: both photos, how many letters each player has found, and whose turn it is.
#pragma once

#include "online/datos.hpp"

namespace online {

class Cabecera {
public:
    Cabecera(App& app, const Group& grupo, const partidaDAT& data);

    // A move that has come back from the chat server, with who made it.
    void aplica(const PaqueteJugada& jugada, Lado quien);
};

namespace partida {
Owned<Cabecera> nuevo(App& app, const Group& padre, const partidaDAT& data);
}

}  // namespace online
