// The second generation's card before a match: both players, with their wins and losses.
#pragma once

#include "online/datos.hpp"

namespace legacy::preparate {

// Stays for ten seconds, then removes itself and calls `alEmpezar`.
void nuevo(shell::App& app, const ui::Group& padre, const online::partidaDAT& data, ui::Callback alEmpezar);

}  // namespace legacy::preparate
