// Logging in to the game server, and choosing between the device's progress and the cloud copy.
#pragma once

#include "shell/mensaje.hpp"
#include "shell/servermanager.hpp"

namespace shell {

// Sends the login of the player that the record names, with callbacklistenerLogin as its listener.
void entraEnLaNube(App& app);
void callbacklistenerLogin(App& app, const Respuesta<RespuestaLogin>& respuesta);

// What follows a social login: the box that says so and, at once, the login to the game server.
void celebraConexion(App& app, std::optional<Estampa> imagen = {}, std::function<void(int)> alPulsar = {});

}  // namespace shell
