// The settings: sound, hints for videos, notification preferences, and the players kept away.
#pragma once

#include "shell/app.hpp"

namespace social::ajustes {

// Opens above everything. `alCerrar` runs when the cross is released, as the popup starts to slide away.
ui::Group nuevo(shell::App& app, ui::Callback alCerrar = {});

}  // namespace social::ajustes
