// The two bars of the end screen. Each is built around the origin of a group of its own.
#pragma once

#include <cstdint>

#include "shell/app.hpp"

namespace solo {

using namespace shell::vocabulario;

// How many of all the words the player has seen.
void ponBarraDePalabras(App& app, const Group& grupo);

// The level's progress from the record's XP; half a second later it moves on by `ganancia`.
void ponBarraDeXp(App& app, const Group& grupo, std::int64_t ganancia);

}  // namespace solo
