// A short run of expressions over a face.
#pragma once

#include "ui/lienzo.hpp"

namespace shell::carita {

enum class Expresion { Alegria = 1, Duda = 2, Terror = 3, Victima = 4 };

struct Opciones {
    bool pararAntes = false;  // Terror stops at the scream
    bool gris = false;
    double escala = 1;
};

// A new group inside `padre`, centred at `at`. It runs on the manager's timers and stays on its last frame.
ui::Group nuevo(const ui::Lienzo& lienzo, const ui::Group& padre, ui::Vec at, Expresion expresion,
                Opciones opciones = {});

}  // namespace shell::carita
