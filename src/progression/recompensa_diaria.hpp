// The daily gift: counts down to the next claim, which the game server keeps, and pays it out.
#pragma once

#include "shell/app.hpp"

namespace progression {

using namespace shell::vocabulario;

void recompensaDiaria(App& app);

}  // namespace progression
