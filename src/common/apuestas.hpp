// The bets that a match can be played for, and the amounts of coins that are believed at all.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace common {

// The largest amount of coins or XP that is believed; sums of such amounts cannot overflow.
inline constexpr std::int64_t kMayorCantidad = 99'999'999'999'999;

struct PasoDeApuesta {
    std::int64_t coronas;
    std::string_view etiqueta;
};

inline constexpr std::array<PasoDeApuesta, 19> kApuestas{{
    {100, "100"},
    {200, "200"},
    {1'000, "1,000"},
    {5'000, "5,000"},
    {20'000, "20,000"},
    {100'000, "100K"},
    {200'000, "200K"},
    {500'000, "500K"},
    {1'000'000, "1M"},
    {2'000'000, "2M"},
    {5'000'000, "5M"},
    {8'000'000, "8M"},
    {10'000'000, "10M"},
    {20'000'000, "20M"},
    {30'000'000, "30M"},
    {50'000'000, "50M"},
    {150'000'000, "150M"},
    {500'000'000, "500M"},
    {1'000'000'000, "1 BILLÓN"},
}};

bool esApuesta(std::int64_t coronas);

// What a search or a deal names for "any category".
inline constexpr int kCategoriaAleatoria = 100;

}  // namespace common
