#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace assets {

inline const std::filesystem::path rendered = RENDERED_ASSETS;

// The files of one kind in a folder and below it, named from that folder.
inline std::vector<std::string> filesIn(const std::filesystem::path& folder, std::string_view extension) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension)
            names.push_back(entry.path().lexically_relative(folder).string());
    }
    return names;
}

}  // namespace assets
