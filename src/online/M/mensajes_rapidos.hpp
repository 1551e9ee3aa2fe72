// The panel of phrases and gestures that the players send each other during a match.
#pragma once

#include <functional>

#include "online/datos.hpp"

namespace online {

// A phrase on its slip of paper, or a gesture on its round slot. The caller makes it answer touches.
Group ponMensajeRapido(const Group& grupo, const Nubecita& nubecita, Vec at);

// Opens in `padre`, and removes itself when something is sent or the player taps elsewhere.
Group abreMensajesRapidos(App& app, const Group& padre, std::function<void(const Nubecita&)> envia);

}  // namespace online
