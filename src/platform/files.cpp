/*
 * Turns a name within one of four folders into a path on disk and does the file work on it. The
 * constructor settles the folders once and makes the writable ones. Reading goes through path(),
 * which refuses names that could lead out, and changing goes through writablePath(), which refuses
 * Resources as well. Trouble in making the folders is thrown as a line for the user; later
 * refusals come back as false or as nothing.
 */
#include "platform/files.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <sys/xattr.h>

#include "common/resources.hpp"
#include "common/text.hpp"
#include "platform/disk.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A relative value counts as unset, as the XDG rules ask. With the variable unset and HOME at
// /home/me, the data place is /home/me/.local/share/vuzezezuruza.
fs::path xdgPlace(const char* variable, const char* underHome) {
    const char* place = std::getenv(variable);
    if (place && place[0] == '/') return fs::path(place) / "vuzezezuruza";
    const char* home = std::getenv("HOME");
    if (!home) throw std::runtime_error("There is no home folder to save the game in; name one with --data");
    return fs::path(home) / underHome / "vuzezezuruza";
}

// create_directories says true only when it made the folder, so one that was there already keeps
// its permissions. The absolute path still holds if the working directory changes later.
std::string makePrivateFolder(const fs::path& folder) {
    std::error_code error;
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    if (error) throw std::runtime_error("Cannot make the folder " + folder.string() + ": " + error.message());
    return fs::absolute(folder).string();
}

// Whole parts are compared, so a..b passes, while a/../b is refused although it would end inside.
// A zero byte would cut the path short in the system's calls.
bool staysInside(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) return false;
    return std::ranges::count(common::split(name, '/'), "..") == 0;
}

}  // namespace

Files::Files(const std::string& root) : resources_(common::resourceDir().string()) {
    const fs::path lasting = root.empty() ? xdgPlace("XDG_DATA_HOME", ".local/share") : fs::path(root);
    const fs::path passing = root.empty() ? xdgPlace("XDG_CACHE_HOME", ".cache") : fs::path(root);
    documents_ = makePrivateFolder(lasting / "documents");
    caches_ = makePrivateFolder(passing / "caches");
    temporary_ = makePrivateFolder(passing / "temporary");
    for (const std::string& folder : {documents_, caches_, temporary_}) removeDrafts(folder);
}

std::optional<std::string> Files::path(std::string_view name, Folder folder) const {
    if (!staysInside(name)) return std::nullopt;
    return rootOf(folder) + '/' + std::string(name);
}

bool Files::exists(std::string_view name, Folder folder) const {
    const auto file = path(name, folder);
    std::error_code error;
    return file && fs::exists(*file, error);
}

std::optional<std::string> Files::read(std::string_view name, Folder folder) const {
    const auto file = path(name, folder);
    return file ? readFile(*file) : std::nullopt;
}

bool Files::write(std::string_view name, std::string_view content, Folder folder) {
    const auto file = writablePath(name, folder);
    return file && replaceFile(*file, content);
}

bool Files::rename(std::string_view from, std::string_view to, Folder folder) {
    const auto source = writablePath(from, folder);
    const auto target = writablePath(to, folder);
    if (!source || !target) return false;
    std::error_code error;
    fs::rename(*source, *target, error);
    return !error;
}

bool Files::remove(std::string_view name, Folder folder) {
    const auto file = writablePath(name, folder);
    std::error_code error;
    // False also when there was nothing to remove. A folder goes only when it is empty.
    return file && fs::remove(*file, error);
}

bool Files::makeFolder(std::string_view name, Folder folder) {
    const auto made = writablePath(name, folder);
    if (!made) return false;
    std::error_code error;
    fs::create_directories(*made, error);
    // For a folder that exists already, create_directories returns false without an error, so the
    // error decides and asking twice succeeds.
    return !error;
}

void Files::excludeFromBackup(std::string_view name, Folder folder) {
    // The desktop's convention. It is only advice, so a file system without attributes is no error.
    constexpr std::string_view kNo = "false";
    if (const auto file = writablePath(name, folder)) {
        ::setxattr(file->c_str(), "user.xdg.robots.backup", kNo.data(), kNo.size(), 0);
    }
}

const std::string& Files::rootOf(Folder folder) const {
    switch (folder) {
        case Folder::Documents: return documents_;
        case Folder::Caches: return caches_;
        case Folder::Temporary: return temporary_;
        // Without a default, the compiler can warn of a Folder that has no case.
        case Folder::Resources: break;
    }
    return resources_;
}

std::optional<std::string> Files::writablePath(std::string_view name, Folder folder) const {
    return folder == Folder::Resources ? std::nullopt : path(name, folder);
}

}  // namespace platform
