// What the screens of both earlier generations are dressed with.
#pragma once

#include <string>

#include "shell/app.hpp"

namespace legacy {

using namespace shell::vocabulario;

// As they read on parchment.
inline constexpr Color kColorDeVictorias{0.1, 0.4, 0.05};
inline constexpr Color kColorDeDerrotas{0.66, 0.09, 0.07};

struct Titulo {
    const char* texto;
    double size;
    double y;
    Color color;
    Color sombra;
};

// Centred on the group, over a copy of itself that lies a unit off.
void ponTitulo(const Group& grupo, const Titulo& titulo);

// A line on a dark banner, `dy` below the screen's centre.
Text ponEstado(App& app, const Group& grupo, const std::string& texto, double dy);

// A status line over a row of blank tiles, and a golden one that blinks its way along them.
Text ponBusqueda(App& app, const Group& grupo, const std::string& estado, Color tinte = kWhite);

}  // namespace legacy
