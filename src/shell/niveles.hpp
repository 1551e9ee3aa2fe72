// The levels, and the XP at which each begins.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace shell {

inline constexpr int kNivelMaximo = 24;

inline constexpr std::array<std::int64_t, kNivelMaximo> nivelXpRequerido{
    0,     3000,  5000,  8000,   11000,  16000,  19000,  25000,  31000,  37000,     44000,     52000,
    65000, 78000, 90000, 110000, 130000, 170000, 240000, 350000, 600000, 1'000'000, 5'000'000, 1'000'000'000};

// Levels count from 1.
constexpr std::int64_t xpDelNivel(int nivel) {
    return nivelXpRequerido.at(nivel - 1);
}

// The highest level that begins at or below `xp`.
constexpr int nivelPorXp(std::int64_t xp) {
    return std::max(
        1, static_cast<int>(std::ranges::upper_bound(nivelXpRequerido, xp) - nivelXpRequerido.begin()));
}

// How far a total of XP has come through one level: what every XP bar shows.
struct LecturaDeXp {
    int nivel = 1;
    std::int64_t avance = 0;  // since the level began, from 0 to `tramo`
    std::int64_t tramo = 1;   // from this level to the next; the top level reads as full

    constexpr bool maximo() const { return nivel == kNivelMaximo; }
    constexpr bool alcanzaElSiguiente() const { return !maximo() && avance == tramo; }
    constexpr std::int64_t restante() const { return tramo - avance; }
    constexpr double fraccion() const { return static_cast<double>(avance) / static_cast<double>(tramo); }
    constexpr int porcentaje() const { return static_cast<int>(100 * avance / tramo); }
    // How many of a bar's slots the whole percentage fills, halves up.
    constexpr int ranuras(int total) const { return (porcentaje() * total + 50) / 100; }
};

// Against a given level, which may lag behind the XP.
constexpr LecturaDeXp leeXp(std::int64_t xp, int nivel) {
    if (nivel >= kNivelMaximo) return {.nivel = kNivelMaximo, .avance = 1, .tramo = 1};
    const std::int64_t tramo = xpDelNivel(nivel + 1) - xpDelNivel(nivel);
    return {
        .nivel = nivel, .avance = std::clamp<std::int64_t>(xp - xpDelNivel(nivel), 0, tramo), .tramo = tramo};
}

constexpr LecturaDeXp leeXp(std::int64_t xp) {
    return leeXp(xp, nivelPorXp(xp));
}

}  // namespace shell
