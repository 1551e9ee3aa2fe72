// The main panel of the second generation's hub: friends to challenge, the random search and the rules.
#pragma once

#include <functional>

#include "shell/app.hpp"

namespace legacy::segunda::sala {

using namespace shell::vocabulario;

inline constexpr const char* kSinInternet =
    "No tienes conexión a internet, debes estar conectado para poder acceder a la sala de jugadores en línea";

// The box that says so, and asks to try again.
shell::Mensaje sinInternet();

// Any of them may remove the panel.
struct Avisos {
    Callback busca;  // only once the web host has answered
    std::function<void(const shell::FilaAmigo&)> reta;
    Callback alCerrar;  // as the panel starts to slide away
    Callback alIrse;    // and when it is out of sight
};

void nuevo(App& app, const Group& padre, Avisos avisos);

}  // namespace legacy::segunda::sala
