// The friends side of the lobby's play tab: who can be challenged, the player's own code and the search.
#pragma once

#include <functional>

#include "online/datos.hpp"

namespace online {

// The height that the play tab keeps at its foot for the bet, the buttons and the code.
inline constexpr double kPieDelLobby = 84;

struct AvisosDeAmigos {
    std::function<void(const shell::FilaJugador& midata)> aplicaMidata;
    Callback desconectado;
    std::function<void(const shell::FilaAmigo&)> reta;
};

// Builds in `panel` and asks the game server for the friends. Nothing is told once the panel is gone.
void ponAmigos(App& app, const Group& panel, const AvisosDeAmigos& avisos);

}  // namespace online
