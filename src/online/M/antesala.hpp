// The waiting room: what the search or the invitation is doing, a tip, and the way back to the lobby.
#pragma once

#include <functional>
#include <string>

#include "online/datos.hpp"

namespace online {

struct AvisosDeAntesala {
    std::function<bool()> esperaAmigo;  // whether the wait is for a friend's answer
    Callback cancela;
};

class Antesala {
public:
    Antesala(App& app, const Group& grupo, const AvisosDeAntesala& avisos);

    // With `cancelaAviso`, the player is no longer told that his friend could not be reached.
    void actualizaTexto(const std::string& texto, bool cancelaAviso);

private:
    Text statusText_;
    Timer aviso_;
};

namespace antesala {
Owned<Antesala> nuevo(App& app, const Group& padre, const AvisosDeAntesala& avisos);
}

}  // namespace online
