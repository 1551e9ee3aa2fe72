// The rankings: by XP, wins or coins, among friends, neighbours or everybody.
#pragma once

#include "shell/app.hpp"

namespace social::leaderboard {

// Opens above everything. `alCerrar` runs when the close tab is released, as it starts to slide away.
ui::Group nuevo(shell::App& app, ui::Callback alCerrar = {});

}  // namespace social::leaderboard
