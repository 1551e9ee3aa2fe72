/*
 * Counts an answer's tiles without its blanks: "EL SOL" has 6 characters, 1 blank, 5 tiles.
 */
#include "online/datos.hpp"

#include <algorithm>

#include "common/text.hpp"

namespace online {

int cuentaFichas(std::string_view palabra) {
    return static_cast<int>(common::length(palabra)) - static_cast<int>(std::ranges::count(palabra, ' '));
}

}  // namespace online
