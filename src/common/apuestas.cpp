/*
 * Tells whether an amount is one of the bets on offer, by a binary search that needs kApuestas
 * sorted by `coronas`.
 */
#include "common/apuestas.hpp"

#include <algorithm>

namespace common {

bool esApuesta(std::int64_t coronas) {
    return std::ranges::binary_search(kApuestas, coronas, {}, &PasoDeApuesta::coronas);
}

}  // namespace common
