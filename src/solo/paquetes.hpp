// The decks: each category's words in an order of the player's own, dealt once each.
#pragma once

#include <optional>
#include <vector>

#include "shell/app.hpp"

namespace solo {

using namespace shell::vocabulario;

// The numbers from `lo` to `hi`, in random order.
std::vector<int> barajar(App& app, int lo, int hi);

// Makes a category's deck, or appends to it what its list has gained.
void armaPaquete(App& app, int categoria);
// For every category: at the start, and after the record has been replaced.
void armaPaquetes(App& app);

// The next word, its answer in upper case; it is counted, and noted in MASTER. Entries that cannot be played
// are passed over.
std::optional<common::EntradaPalabra> siguientePalabra(App& app, int categoria);
// The same, but with no word left it builds the main menu.
std::optional<common::EntradaPalabra> sacaPalabra(App& app, int categoria);

struct Progreso {
    int jugadas = 0;
    int total = 0;

    bool completo() const { return jugadas >= total; }
    // Rounded down; 0 for an empty deck.
    int porcentaje() const { return total == 0 ? 0 : 100 * jugadas / total; }
};

Progreso progresoDe(const Registro& Game, int categoria);
// Of all the categories together.
Progreso progresoTotal(const Registro& Game);

// Whether the category has words left; if not, a box says so.
bool quedanPalabras(App& app, int categoria);

}  // namespace solo
