// Every connection is an open file, and the usual soft limit allows about a thousand.
#pragma once

#include <cstddef>

namespace server {

// Raises this process's limit as far as the system allows.
void raiseOpenFileLimit();

// How many files this process may have open at once, and how many it has open now.
std::size_t openFileLimit();
std::size_t openFiles();

}  // namespace server
