/*
 * Opens, tests and selects the items of kElementos by reading and writing the player's record. Two
 * helpers pick the record's field for each kind of item, and the public functions go through them,
 * so a test and the matching change can't look at different places.
 */
#include "progression/desbloqueables.hpp"

#include <algorithm>

namespace progression {
namespace {

auto& cerrojo(auto& Game, const ElementoDesbloqueable& elemento) {
    // Slots count from 1 but the entries from 0, so slot 4 is entry 3.
    const int indice = elemento.slot - 1;
    return elemento.tipo == Tipo::Cara ? Game.carasunlock.at(indice) : Game.patibulerasunlock.at(indice);
}

auto& seleccion(auto& Game, Tipo tipo) {
    return tipo == Tipo::Cara ? Game.caraseleccionada : Game.patibuleraseleccionada;
}

}  // namespace

std::optional<ElementoDesbloqueable> elementoDelNivel(int nivel) {
    // The first match wins: level 9 gives face 3, level 4 gives nothing, and 0 gives face 1.
    const auto elemento = std::ranges::find(kElementos, nivel, &ElementoDesbloqueable::nivel);
    if (elemento == kElementos.end()) return std::nullopt;
    return *elemento;
}

bool abierto(const shell::Registro& Game, const ElementoDesbloqueable& elemento) {
    return cerrojo(Game, elemento) != 0;
}

void abre(shell::Registro& Game, const ElementoDesbloqueable& elemento) {
    cerrojo(Game, elemento) = 1;
}

void abreLoGanado(shell::Registro& Game) {
    for (const ElementoDesbloqueable& elemento : kElementos) {
        if (Game.nivel >= elemento.nivel) abre(Game, elemento);
    }
}

bool elegido(const shell::Registro& Game, const ElementoDesbloqueable& elemento) {
    return seleccion(Game, elemento.tipo) == elemento.imagen();
}

void elige(shell::Registro& Game, const ElementoDesbloqueable& elemento) {
    seleccion(Game, elemento.tipo) = elemento.imagen();
}

}  // namespace progression
