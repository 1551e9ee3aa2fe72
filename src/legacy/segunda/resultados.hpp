// The second generation's results panel: the player's wins, coins and losses, and the way out.
#pragma once

#include <cstdint>

#include "online/datos.hpp"

namespace legacy::segunda::resultados {

using namespace shell::vocabulario;

// The font size at which a count fits its ribbon.
double tamanoDeCuenta(std::int64_t cuenta);

// `y` is the height of its row of counts. Both buttons call `alSalir`, which may remove it.
void nuevo(App& app, const Group& padre, double y, online::Resultado resultado, const Callback& alSalir);

}  // namespace legacy::segunda::resultados
