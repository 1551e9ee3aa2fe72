// A glossary of computing and internet terms.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace leftovers {

// Each term followed by its definition, in alphabetical order: the computing category of the word lists in
// `carpeta`, and the terms and abbreviations that only the glossary has.
std::vector<std::string> inform(const std::filesystem::path& carpeta);

}  // namespace leftovers
