// The parchment that closes a first-generation match: the outcome, the player's record and the way on.
#pragma once

#include "online/datos.hpp"

namespace legacy::primera::OnlineAnimacion {

using namespace shell::vocabulario;

enum class Salida { Revancha = 1, Lobby, Menu };

// It never removes itself. What `palabra` lacks shows as a placeholder. An opponent who has gone is offered
// no rematch.
Group nuevo(App& app, const Group& padre, online::Resultado resultado, std::function<void(Salida)> alElegir,
            common::EntradaPalabra palabra = {}, bool conRevancha = true);

}  // namespace legacy::primera::OnlineAnimacion
