// What the earliest generation's games are pushed about their matches, by the number that the push's `tipo`
// carries: the server sends them under these numbers, and the game reads them so.
#pragma once

namespace common {

enum class AvisoTemprano {
    Encontrada = 1,
    CambiaTurno = 2,
    Reto = 3,     // a friend challenges the player
    Rechazo = 4,  // the friend whom the player challenged will not play
    EncontroLetra = 10,
    Perdi = 20,
    Abandono = 30,  // the opponent has left the match
};

}  // namespace common
