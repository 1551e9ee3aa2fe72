// The screens of the second online generation, and the sample arguments that they open with.
#pragma once

#include "app/muestras.hpp"

namespace legacy::segunda {
class Multiplayer;
}
namespace social {
class Notificaciones;
}

namespace app {

std::vector<Modulo> muestrasDeSegundaGeneracion(shell::App& app, legacy::segunda::Multiplayer& multiplayer,
                                                social::Notificaciones& notificaciones);

}  // namespace app
