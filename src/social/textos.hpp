// How players are named on the social screens: their short names, their codes and when they were last seen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace social {

// A word that can neither wrap nor shrink enough to keep off its neighbours is cut short.
std::string nombreLegible(std::string_view nombre);
// The first words of a legible name, with the letters a to z as capitals.
std::string nombreCorto(std::string_view nombre, int palabras);

// The code that a player gives to friends: "#0012", the player's number, "5000".
std::string CodigoJugador(std::int64_t idjugador);
// The player number inside a code typed without its "#". Whatever stands around it is taken on trust.
std::optional<std::string> numeroDelCodigo(std::string_view tecleado);

inline constexpr std::string_view kEnLinea = "En Línea";

// kEnLinea, or how long ago. Times read "2020-05-10 12:00:00"; one that does not counts as long ago.
std::string ultimaVez(const std::string& fecha, const std::string& ahora);

}  // namespace social
