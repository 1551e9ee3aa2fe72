// The second generation's rules, on a scroll.
#pragma once

#include "shell/app.hpp"

namespace legacy::reglas {

// Opens above everything. "Entendido" removes it and then calls `alCerrar`, if there is one.
ui::Group nuevo(shell::App& app, ui::Callback alCerrar = {});

}  // namespace legacy::reglas
