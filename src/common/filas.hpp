// How an answer's words are shared out among the rows of a board, which decides whether it can be played.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace common {

// One or more words, with single blanks between them.
using Fila = std::u32string;

int cuentaPalabras(std::string_view respuesta);

// One to three rows; none when the words cannot be packed.
std::vector<Fila> empaqueta(std::string_view respuesta);

}  // namespace common
