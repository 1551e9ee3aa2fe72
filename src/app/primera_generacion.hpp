// The screens of the first online generation, and the sample arguments that they open with.
#pragma once

#include "app/muestras.hpp"

namespace legacy::primera {
class Appw;
}
namespace social {
class Notificaciones;
}

namespace app {

std::vector<Modulo> muestrasDePrimeraGeneracion(shell::App& app, legacy::primera::Appw& appw,
                                                social::Notificaciones& notificaciones);

}  // namespace app
