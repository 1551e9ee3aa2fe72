// The seconds of a turn, as a dial over the photo of the player whose turn it is.
#pragma once

#include <vector>

#include "online/datos.hpp"

namespace online {

struct SitiosDelReloj {
    Vec propio;
    Vec oponente;
};

// Only a picture: the board's turn counts the seconds.
class RelojDeTurno {
public:
    // Empty, on the opponent's side.
    RelojDeTurno(const Group& padre, SitiosDelReloj sitios);
    RelojDeTurno(const RelojDeTurno&) = delete;

    // So many segments shown, over that player's photo.
    void muestra(Lado lado, int segundos) const;

private:
    SitiosDelReloj sitios_;
    Group esfera_;
    std::vector<Image> segmentos_;
};

}  // namespace online
