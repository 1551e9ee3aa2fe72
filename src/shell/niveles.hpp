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

}  // namespace shell
