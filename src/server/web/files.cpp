/*
 * Loads a folder into memory, with the whole contents of each file under its name.
 */
#include "server/web/files.hpp"

#include <fstream>
#include <sstream>

namespace server {

std::map<std::string, std::string> readFolder(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    std::error_code missing;
    // With the error code, a folder that cannot be opened yields no entries instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
        std::ostringstream contents;
        // Binary mode keeps images byte for byte on every platform.
        contents << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        files[entry.path().filename().string()] = std::move(contents).str();
    }
    return files;
}

}  // namespace server
