// Dealing a match: who starts, the category, the word and the room.
#pragma once

#include <functional>
#include <string>

#include "online/datos.hpp"

namespace online {

// A match between this player and `oponente` for the selected bet, still without its word.
DatosPartida nuevaPartida(App& app, const std::string& oponente, std::string idpartida, int categoriabase);

// Completes a match with its category and a word: the game server's if it has one that can be played, else
// one from the game's own list.
void repartePalabra(App& app, DatosPartida partida, std::function<void(const DatosPartida&)> alTerminar);

// Device 1 and face 1 stand in for an opponent's until he tells his own.
inline constexpr int kCaraSupuesta = 1;

}  // namespace online
