// The one-time offer of hints for visiting the game's channel.
#pragma once

#include "shell/app.hpp"

namespace progression {

using namespace shell::vocabulario;

// Opens the offer, unless its reward has already been given.
void checkYoutube(App& app);

}  // namespace progression
