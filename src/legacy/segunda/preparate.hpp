// The second generation's ten seconds on the card, while both players' counts are fetched afresh.
#pragma once

#include "online/datos.hpp"

namespace legacy::segunda::preparate {

using namespace shell::vocabulario;

// It removes itself before it calls `alEmpezar`.
void nuevo(App& app, const Group& padre, const online::partidaDAT& data, Callback alEmpezar);

}  // namespace legacy::segunda::preparate
