// Where the built pictures, sounds, word lists and default settings lie.
#pragma once

#include <filesystem>

namespace common {

// The "assets" folder beside the running program's "bin" folder.
std::filesystem::path resourceDir();

}  // namespace common
