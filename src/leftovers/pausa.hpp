// The older round's pause button, and the panel that it opens.
#pragma once

#include "shell/app.hpp"

namespace leftovers::pausa {

// Each runs once the player has confirmed it.
struct Salidas {
    ui::Callback alMenu;
    ui::Callback aOtraPalabra;
};

// The button, in `pantalla`; its panel opens there too.
void nuevo(shell::App& app, const ui::Group& pantalla, const Salidas& salidas);

}  // namespace leftovers::pausa
