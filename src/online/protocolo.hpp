// The messages of an online match as packets. What comes from the other game is checked here, once.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "common/paquete.hpp"
#include "common/reglas.hpp"
#include "common/reparto.hpp"
#include "online/datos.hpp"
#include "platform/services/chat.hpp"

namespace online {

using common::Paquete;

using common::kLobby;

using common::Codigo;
using common::CodigosControl;

// A control message with no field but its code.
Paquete control(Codigo codigo);
std::optional<Codigo> codigoDe(const Paquete& paquete);

// ---- Arranging a match ----

using common::leeJugador;
using common::leeReparto;
using common::palabraJugable;
using common::Reparto;

Paquete paqueteDeJugador(Codigo codigo, const DatosJugador& jugador);
// The definition is cut, between two characters, so that the text takes at most `maxBytes` on the wire.
Paquete paqueteDeReparto(Codigo codigo, const Reparto& reparto, std::size_t maxBytes);

// ---- Playing it ----

Paquete paqueteDe(const PaqueteJugada& jugada);
// Only the final move completes a word of so many tiles: any other count stops short of it.
std::optional<PaqueteJugada> leeJugada(const Paquete& paquete, int fichas);

Paquete paqueteDe(const Nubecita& nubecita);
Nubecita leeNubecita(const Paquete& paquete);

Paquete rendicion();
bool esRendicion(const Paquete& paquete);

}  // namespace online
