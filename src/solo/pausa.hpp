// The pause overlay of a round: who is playing what, the audio switches, and the way out.
#pragma once

#include "shell/app.hpp"

namespace solo {

using namespace shell::vocabulario;

// Cancels everything on the manager, and opens the overlay on top of `padre`.
Group abrePausa(App& app, const Group& padre, int categoria);

// Asks whether to give the word up and leave for the main menu.
void preguntaSiTerminar(App& app, Callback alConfirmar, std::optional<Estampa> imagen = {});

}  // namespace solo
