// The earlier generations' card before a match: both players, with their wins and losses.
#pragma once

#include "online/datos.hpp"

namespace legacy::preparate {

struct Cuentas {
    ui::Text victorias;
    ui::Text derrotas;
};

struct Carta {
    Cuentas mias;
    Cuentas suyas;
    ui::Image emblema;
};

// Only draws it, with `emblema` between the two photos.
Carta ponCarta(shell::App& app, const ui::Group& grupo, const online::partidaDAT& data, const char* titulo,
               const shell::Estampa& emblema);

// The second generation's. It stays for ten seconds, then removes itself and calls `alEmpezar`.
void nuevo(shell::App& app, const ui::Group& padre, const online::partidaDAT& data, ui::Callback alEmpezar);

}  // namespace legacy::preparate
