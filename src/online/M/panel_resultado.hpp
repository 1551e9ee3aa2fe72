// The settlement of a match on this device, and the coins that move with it.
#pragma once

#include "online/M/barra_superior.hpp"

namespace online {

// How far the result rises after the execution. On a tall screen it is less, so the buttons stay by the
// thumb.
double subidaDelResultado(const App& app);

// Fills `panel`, an empty group, and settles the match a moment later: counts, coins, XP and uploads.
void panelResultado(App& app, const Group& panel, Owned<BarraSuperior> barra, Resultado resultado,
                    std::int64_t apuesta);

}  // namespace online
