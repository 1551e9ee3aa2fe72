// The modules that no button leads to, and the sample arguments that the leftover ones open with.
#pragma once

#include <string>
#include <vector>

#include "platform/node.hpp"
#include "platform/time.hpp"

namespace shell {
struct App;
}

namespace app {

struct Modulo {
    std::string nombre;
    platform::Callback abre;
};

// For a screen that draws no backdrop: it stands on the scenery's arena, in place of the menu.
void bajaALaArena(shell::App& app);
void vuelveAlMenu(shell::App& app);

// Takes away whatever an earlier sample left on the stage but `duraderos`, its timers and where it moved the
// scenery included, and brings the main menu back at once, as the start-up left it.
void dejaLimpio(shell::App& app, const std::vector<platform::Node>& duraderos);

std::vector<Modulo> muestrasDeLeftovers(shell::App& app);

}  // namespace app
