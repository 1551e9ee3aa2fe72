// The word lists in short form: answers in upper case, with the opening sentence of each definition.
#pragma once

#include <filesystem>
#include <vector>

#include "common/palabras.hpp"

namespace leftovers {

// One list for each category of `carpeta`. The first, of Dominican words, also has some that no round deals.
std::vector<std::vector<common::EntradaPalabra>> palabrassubir(const std::filesystem::path& carpeta);

}  // namespace leftovers
