// Files that the server hands out as they are.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace server {

// The contents of a folder's files, by file name. Empty if there is no such folder.
std::map<std::string, std::string> readFolder(const std::filesystem::path& folder);

}  // namespace server
