// The faces and devices, the level that opens each, and the player's choice among them.
#pragma once

#include <array>
#include <optional>

#include "shell/registro.hpp"

namespace progression {

enum class Tipo { Cara, Patibulera };

struct ElementoDesbloqueable {
    Tipo tipo;
    int slot;       // from 1
    int nivel = 0;  // 0: open from the first start

    // The number of its picture, which is also what the record keeps when it is chosen.
    constexpr int imagen() const { return tipo == Tipo::Cara ? slot - 1 : slot; }
};

inline constexpr std::array<ElementoDesbloqueable, shell::kCaras + shell::kPatibuleras> kElementos{{
    {Tipo::Cara, 1},
    {Tipo::Cara, 2, 3},
    {Tipo::Cara, 3, 9},
    {Tipo::Cara, 4, 12},
    {Tipo::Cara, 5, 17},
    {Tipo::Cara, 6},
    {Tipo::Cara, 7},
    {Tipo::Cara, 8},
    {Tipo::Patibulera, 1},
    {Tipo::Patibulera, 2, 5},
    {Tipo::Patibulera, 3, 14},
    {Tipo::Patibulera, 4, 21},
    {Tipo::Patibulera, 5},
}};

std::optional<ElementoDesbloqueable> elementoDelNivel(int nivel);

bool abierto(const shell::Registro& Game, const ElementoDesbloqueable& elemento);
void abre(shell::Registro& Game, const ElementoDesbloqueable& elemento);
// Opens all that the player's level has earned, however it was reached. Nothing is ever closed.
void abreLoGanado(shell::Registro& Game);

bool elegido(const shell::Registro& Game, const ElementoDesbloqueable& elemento);
void elige(shell::Registro& Game, const ElementoDesbloqueable& elemento);

}  // namespace progression
