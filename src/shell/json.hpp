// Reading JSON that comes from outside: nothing here throws, whatever the value turns out to be.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/apuestas.hpp"

namespace shell::json {

using Valor = nlohmann::json;

using common::kMayorCantidad;

// Nothing for a text that is not JSON, or that nests deeper than any honest one does.
std::optional<Valor> decodifica(std::string_view texto);
// In printable ASCII alone.
std::string codifica(const Valor& valor);

// Null where there is no such member or element.
const Valor& campo(const Valor& objeto, std::string_view nombre);
const Valor& primero(const Valor& lista);

// A whole number, given as a number or as its digits, within the bounds.
std::optional<std::int64_t> entero(const Valor& valor, std::int64_t minimo = 0,
                                   std::int64_t maximo = kMayorCantidad);
// A text, or the digits of a whole number.
std::optional<std::string> texto(const Valor& valor);
// The same, when it is fit to name a player.
std::optional<std::string> id(const Valor& valor);

}  // namespace shell::json
