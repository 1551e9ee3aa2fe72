// How an answer becomes rows of letter tiles, in the units of the 320-wide design.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/filas.hpp"
#include "platform/geometry.hpp"

namespace solo::distribucionletras {

using common::cuentaPalabras;
using common::empaqueta;
using common::Fila;

// A board's tile sizes, by the length of the row less one. A longer row shrinks to fit the screen.
struct Tabla {
    std::array<double, 15> escala;
    std::array<double, 15> origen;  // the x of a tile just before the row's first
};

inline constexpr Tabla kTablaSolo{
    .escala = {0.75, 0.75, 0.75, 0.75, 0.75, 0.7, 0.68, 0.65, 0.58, 0.53, 0.48, 0.44, 0.4, 0.375, 0.353},
    .origen = {116, 95, 70, 48, 24, 14, -4, -15, -15, -14, -12, -12, -9, -10, -10}};

inline constexpr Tabla kTablaOnline{
    .escala = {0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.68, 0.65, 0.58, 0.53, 0.48, 0.44, 0.4, 0.375, 0.353},
    .origen = kTablaSolo.origen};

inline constexpr platform::Size kFicha{60, 78};
// How far above its row's centre line a tile stands.
inline constexpr double kAlzado = 3;

// Where one letter goes.
struct Casilla {
    char32_t letra = 0;
    int fila = 0;  // from 0
    double escala = 1;
    platform::Vec centro;

    platform::Size size() const { return kFicha * escala; }
};

// A place for every character but the blanks, in reading order. `y0` is the first row's centre line.
std::vector<Casilla> coloca(const std::vector<Fila>& filas, const Tabla& tabla, double y0);

// The `y0` of the single-player board on a screen `alto` units high.
double alturaSolo(int palabras, double alto);

}  // namespace solo::distribucionletras
