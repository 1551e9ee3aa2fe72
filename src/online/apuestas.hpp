// The bet and the category that the lobby has selected, over the table of bets that the server shares.
#pragma once

#include <string_view>

#include "common/apuestas.hpp"
#include "shell/mensaje.hpp"
#include "shell/registro.hpp"

namespace online {

using common::esApuesta;
using common::kApuestas;
using common::PasoDeApuesta;

// The record keeps the step's position, from 1.
const PasoDeApuesta& apuestaseleccionada(const shell::Registro& Game);
// Moves the selection by so many steps, and stops at either end.
void mueveApuesta(shell::Registro& Game, int pasos);
// Lowers a bet that the coins do not cover to the highest that they do, if there is one.
void ajustaApuesta(shell::Registro& Game);
// The box for a player who cannot cover the bet of a match that he is offered.
shell::Mensaje coronasInsuficientes();

using common::kCategoriaAleatoria;

// A category's name, and the name of its word list; what is no list's number is "any", and has none.
std::string_view categoriasTT(int categoria);
std::string_view NombreLista(int categoria);

// The record keeps a position in the lobby's list: 1 is "any", and the word lists follow.
int posicionDeCategoria(const shell::Registro& Game);
// kCategoriaAleatoria, or the number of a word list.
int categoriaseleccionada(const shell::Registro& Game);

}  // namespace online
