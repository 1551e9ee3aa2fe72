// A player's public profile, with the four things that can be done about that player.
#pragma once

#include <string>

#include "shell/app.hpp"

namespace social::perfil {

enum class Busqueda { PorId, PorNumero };

// Opens above everything, and removes itself when it is closed. `id` is a login id or a player number.
ui::Group nuevo(shell::App& app, const std::string& id, Busqueda busqueda = Busqueda::PorId);

}  // namespace social::perfil
