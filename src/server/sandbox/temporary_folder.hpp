// A fresh folder that is removed, with all that is in it, when the object goes. It needs no library, so
// tests and tools that run no server use it too.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace server {

class TemporaryFolder {
public:
    TemporaryFolder() : path_(create()) {}
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ / name; }

private:
    static std::string create() {
        std::string name = std::filesystem::temp_directory_path() / "vuzezezuruza-XXXXXX";
        if (!::mkdtemp(name.data())) throw std::runtime_error("Cannot make " + name);
        return name;
    }

    std::filesystem::path path_;
};

}  // namespace server
