// The inbox: the messages that the game server keeps for the player, friend requests among them.
#pragma once

#include "shell/app.hpp"

namespace social::mensajes {

// Opens above everything. `alCerrar` runs when the cross is released, as the popup starts to slide away.
ui::Group nuevo(shell::App& app, ui::Callback alCerrar = {});

}  // namespace social::mensajes
