// The papyrus that closes a round, won or lost: the answer, its definition and the XP that it earned.
#pragma once

#include <functional>
#include <string>

#include "shell/app.hpp"

namespace solo {

using namespace shell::vocabulario;

enum class Eleccion { Menu = 1, Tienda = 2, Siguiente = 3 };
using AlElegir = std::function<void(Eleccion)>;

namespace perdio {

// Reads SCORE and estatus of MASTER, and adds that XP to the record 300 ms later whatever happens meanwhile.
// The group is on top of the stage, for the caller to move. It removes itself unless the shop is chosen.
Group nuevo(App& app, int categoria, const AlElegir& alElegir, const std::string& respuesta,
            const std::string& definicion);

}  // namespace perdio
}  // namespace solo
