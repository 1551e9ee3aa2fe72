/*
 * Works from the running program's own path, so the working directory doesn't matter.
 */
#include "common/resources.hpp"

namespace common {

std::filesystem::path resourceDir() {
    const std::filesystem::path bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return bin.parent_path() / "assets";
}

}  // namespace common
