// What the second generation's hub shows while it waits: for a login, for the chat server, for an opponent.
#pragma once

#include <functional>
#include <string>

#include "shell/app.hpp"

namespace legacy::segunda::esperas {

using namespace shell::vocabulario;

// `alCerrar` gets the panel as it starts to slide away; it removes itself at the top.
void login(App& app, const Group& padre, Callback alLoguear,
           std::function<void(const Group& panel)> alCerrar);

void conexion(App& app, const Group& padre, Callback alCancelar);

// Gives the status line, for the search to rewrite.
Text oponente(App& app, const Group& padre, const std::string& estado, Callback alCancelar);

}  // namespace legacy::segunda::esperas
