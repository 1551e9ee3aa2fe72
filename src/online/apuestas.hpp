// The bets that a match can be played for, and the bet and the category that the lobby has selected.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "shell/mensaje.hpp"
#include "shell/registro.hpp"

namespace online {

struct PasoDeApuesta {
    std::int64_t coronas;
    std::string_view etiqueta;
};

inline constexpr std::array<PasoDeApuesta, 19> kApuestas{{
    {100, "100"},
    {200, "200"},
    {1'000, "1,000"},
    {5'000, "5,000"},
    {20'000, "20,000"},
    {100'000, "100K"},
    {200'000, "200K"},
    {500'000, "500K"},
    {1'000'000, "1M"},
    {2'000'000, "2M"},
    {5'000'000, "5M"},
    {8'000'000, "8M"},
    {10'000'000, "10M"},
    {20'000'000, "20M"},
    {30'000'000, "30M"},
    {50'000'000, "50M"},
    {150'000'000, "150M"},
    {500'000'000, "500M"},
    {1'000'000'000, "1 BILLÓN"},
}};

bool esApuesta(std::int64_t coronas);

// The record keeps the step's position, from 1.
const PasoDeApuesta& apuestaseleccionada(const shell::Registro& Game);
// Moves the selection by so many steps, and stops at either end.
void mueveApuesta(shell::Registro& Game, int pasos);
// Lowers a bet that the coins do not cover to the highest that they do, if there is one.
void ajustaApuesta(shell::Registro& Game);
// The box for a player who cannot cover the bet of a match that he is offered.
shell::Mensaje coronasInsuficientes();

inline constexpr int kCategoriaAleatoria = 100;

// A category's name, and the name of its word list; what is no list's number is "any", and has none.
std::string_view categoriasTT(int categoria);
std::string_view NombreLista(int categoria);

// The record keeps a position in the lobby's list: 1 is "any", and the word lists follow.
int posicionDeCategoria(const shell::Registro& Game);
// kCategoriaAleatoria, or the number of a word list.
int categoriaseleccionada(const shell::Registro& Game);

}  // namespace online
