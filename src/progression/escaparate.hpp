// The shop's grid of faces, or of devices: a tap chooses an open item, or tells when a locked one opens.
#pragma once

#include "progression/desbloqueables.hpp"
#include "shell/app.hpp"

namespace progression {

using namespace shell::vocabulario;

void ponEscaparate(App& app, const Group& vista, Tipo tipo);

}  // namespace progression
