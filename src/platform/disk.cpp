/*
 * Reads files whole and replaces them by way of a draft in the same folder: write, flush, rename,
 * then flush the folder. Until the rename the old content stays untouched, so an interruption
 * leaves at worst a stray draft, which removeDrafts clears away.
 */
#include "platform/disk.hpp"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr const char* kDraft = ".draft-";

bool writeAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        // An interrupted write is tried again. A short one, say 4096 of 10000 bytes, leaves 5904
        // for the next turn.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A rename lasts only once the folder that holds it has been flushed too.
bool syncFolderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const int descriptor = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    // Some file systems have nothing to flush for a folder, and say so.
    const bool synced = ::fsync(descriptor) == 0 || errno == EINVAL;
    ::close(descriptor);
    return synced;
}

}  // namespace

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;

    std::string content(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // A file that has shrunk since its size was taken gives nothing, not a text padded with zeros.
    if (!file.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return content;
}

bool replaceFile(const std::string& path, std::string_view content) {
    std::string draft = path + kDraft + "XXXXXX";
    // mkostemp writes the name it picked into the string, which the rename and the unlink below
    // rely on.
    const int descriptor = ::mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0) return false;

    const bool flushed = writeAll(descriptor, content) && ::fsync(descriptor) == 0;
    const bool closed = ::close(descriptor) == 0;
    // False from the folder's flush comes after the rename, so the new content is already in place
    // then.
    if (flushed && closed && std::rename(draft.c_str(), path.c_str()) == 0) return syncFolderOf(path);
    ::unlink(draft.c_str());
    return false;
}

void removeDrafts(const std::string& folder) {
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end; entry != end;
         entry.increment(error)) {
        // "save.json.draft-a1B2c3" has the extension ".draft-a1B2c3". A draft still being written
        // matches too, so no replaceFile may be under way in this folder.
        if (entry->path().extension().string().starts_with(kDraft)) ::unlink(entry->path().c_str());
    }
}

}  // namespace platform
