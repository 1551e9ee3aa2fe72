/*
 * Names the folder with a random token and creates it.
 */
#include "server/sandbox/temporary_folder.hpp"

#include "server/secrets.hpp"

namespace server {

TemporaryFolder::TemporaryFolder()
    : path_(std::filesystem::temp_directory_path() / ("vuzezezuruza-" + randomToken())) {
    std::filesystem::create_directory(path_);
}

TemporaryFolder::~TemporaryFolder() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace server
