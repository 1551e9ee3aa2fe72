// The lobby's two tabs that are only read: the category and the rules.
#pragma once

#include <string>

#include "online/datos.hpp"

namespace online {

// Where the light panel under the lobby's tabs begins.
inline constexpr double kCimaDelPanel = 165;

// By position in the lobby's list, from 1.
std::string rotuloDeCategoria(int posicion);

Group panelDeCategoria(App& app, const Group& padre);
Group panelDeReglas(App& app, const Group& padre);

// A translucent card to lay things on.
Image tarjeta(const Group& grupo, Size size, Vec at);

}  // namespace online
