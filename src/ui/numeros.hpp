// Numbers as the player reads them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/lienzo.hpp"

namespace ui {

// Commas between the thousands of the leading digits: "1,000", "-5,000.25", "100K".
std::string formato(std::string_view texto);
std::string formato(std::int64_t numero);

// "HH:MM:SS"; the hours do not wrap into days.
std::string cuentaAtras(std::int64_t segundos);

inline constexpr Color kColorDeCifras{0.95, 1, 0.95};

// Empties `grupo` and draws the text in it with the digit pictures. Returns the same group.
Group creanumeros(std::string_view texto, double escala, const Group& grupo, Color color = kColorDeCifras);

}  // namespace ui
