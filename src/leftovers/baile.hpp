// The player's face, leaning into a dance with one arm pumping.
#pragma once

#include "shell/app.hpp"

namespace leftovers::baile {

// A new group inside `padre`, already running on the manager.
ui::Group nuevo(shell::App& app, const ui::Group& padre);

}  // namespace leftovers::baile
