// The older round's answer: small tablets in one or two rows, flush with the left of the screen.
#pragma once

#include <string_view>
#include <vector>

#include "ui/lienzo.hpp"

namespace leftovers::fichas {

using namespace ui::tipos;

struct Casilla {
    char32_t letra = 0;
    Vec centro;
    Size size;
    double cuerpo = 0;  // the letter's font size
};

// A place for every character but the blanks, in reading order. A single row stands at `y0`; one that
// would run past `ancho` shrinks to fit.
std::vector<Casilla> coloca(std::string_view respuesta, double ancho, double y0);

// Draws the tablets, and returns their letters, hidden.
std::vector<Text> pon(const Group& grupo, const std::vector<Casilla>& casillas);

}  // namespace leftovers::fichas
