// The second generation's rules, on a scroll.
#pragma once

#include "shell/app.hpp"

namespace legacy::segunda::reglas {

using namespace shell::vocabulario;

// Opens above everything. "Entendido" removes it and then calls `alCerrar`, if there is one.
Group nuevo(App& app, Callback alCerrar = {});

}  // namespace legacy::segunda::reglas
