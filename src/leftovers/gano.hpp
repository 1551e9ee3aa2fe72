// The older round's win overlay: a papyrus with the word, the player's progress and three ways on.
#pragma once

#include <string>

#include "shell/app.hpp"
#include "solo/perdio.hpp"

namespace leftovers::gano {

// Opens above everything, runs the level-up step and posts the score; the round's XP is already in the
// record. It stays under the shop, and goes with either of the other two choices.
ui::Group nuevo(shell::App& app, const solo::AlElegir& alElegir, const std::string& palabra,
                const std::string& definicion);

}  // namespace leftovers::gano
