// The four folders of the game's sandbox. No name can climb out of its folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class Folder { Documents, Caches, Temporary, Resources };

class Files {
public:
    // The writable folders are made under `root`, or in the user's XDG places when it is empty.
    // Throws std::runtime_error with one line when they cannot be made.
    explicit Files(const std::string& root);

    // Where a file lies on disk; nothing for an absolute name or one that leaves the folder.
    std::optional<std::string> path(std::string_view name, Folder folder = Folder::Documents) const;

    bool exists(std::string_view name, Folder folder = Folder::Documents) const;
    std::optional<std::string> read(std::string_view name, Folder folder = Folder::Documents) const;

    // Replaces the file whole: after a crash it holds either the old content or the new. Only the
    // user can read it. Resources cannot be written.
    bool write(std::string_view name, std::string_view content, Folder folder = Folder::Documents);

    bool rename(std::string_view from, std::string_view to, Folder folder = Folder::Documents);
    bool remove(std::string_view name, Folder folder = Folder::Documents);
    bool makeFolder(std::string_view name, Folder folder = Folder::Documents);
    void excludeFromBackup(std::string_view name, Folder folder = Folder::Documents);

private:
    const std::string& rootOf(Folder folder) const;
    std::optional<std::string> writablePath(std::string_view name, Folder folder) const;

    std::string documents_;
    std::string caches_;
    std::string temporary_;
    std::string resources_;
};

}  // namespace platform
