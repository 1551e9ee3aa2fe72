// Whole files on disk, by their full path.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::optional<std::string> readFile(const std::string& path);

// After a crash or a power cut the file holds either the old content or the new. Only the user can read it.
// False when the new content is not there, or may not outlast a power cut because its folder cannot be
// flushed.
bool replaceFile(const std::string& path, std::string_view content);
// Removes what crashes in the middle of `replaceFile` have left in this folder and below it.
void removeDrafts(const std::string& folder);

}  // namespace platform
