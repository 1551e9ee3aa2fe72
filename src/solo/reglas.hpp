// What a single-player round allows and what it earns.
#pragma once

#include <cstdint>

namespace solo {

// The miss that ends a round: the higher the level, the sooner.
constexpr int limiteFallos(int nivel) {
    return nivel > 15 ? 5 : nivel > 9 ? 6 : nivel > 6 ? 7 : 8;
}

// The misses are taken from 8 whatever the limit, so that a harder round never earns less.
constexpr std::int64_t xpPorGanar(int fallos, int multiplicador) {
    return std::int64_t{3 + (8 - fallos)} * multiplicador * 100;
}

constexpr std::int64_t xpPorPerder(int multiplicador) {
    return std::int64_t{multiplicador} * 100;
}

}  // namespace solo
