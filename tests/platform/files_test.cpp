/*
 * Exercises file storage on a real temporary folder: whole replacement, failed writes, drafts left
 * by a crash, and names that try to leave their folder. The tests go through the fixture's Files,
 * or through replaceFile directly, and then count directory entries, since a stray draft would
 * show up as one more.
 */
#include <filesystem>

#include <unistd.h>

#include "platform/disk.hpp"
#include "platform/fixture.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;
using FilesTest = PlatformTest;

TEST_F(FilesTest, ReplacesAFileWholeAndPrivatelyAndLeavesNoDraft) {
    Files& files = platform.files;
    // The explicit length keeps the zero byte, which would otherwise end the string after "a". The
    // longer text written first would show through if a write did not cut the old contents.
    const std::string binary("a\0b", 3);
    ASSERT_TRUE(files.write("a.bin", "something much longer", Folder::Caches));
    ASSERT_TRUE(files.write("a.bin", binary, Folder::Caches));

    EXPECT_EQ(files.read("a.bin", Folder::Caches), binary);
    EXPECT_FALSE(files.exists("a.bin", Folder::Documents));
    const fs::path file = *files.path("a.bin", Folder::Caches);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
}

TEST_F(FilesTest, AFailedWriteLeavesNothingBehind) {
    ASSERT_TRUE(platform.files.makeFolder("photos", Folder::Caches));
    EXPECT_FALSE(platform.files.write("photos", "x", Folder::Caches));
    EXPECT_FALSE(platform.files.write("nowhere/a", "x", Folder::Caches));
    EXPECT_FALSE(platform.files.read("photos", Folder::Caches));
    // The one entry is the photos folder itself, so neither failed write left a draft beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(data / "caches"), {}), 1);
}

// Its entry there is what a power cut would lose, so a save that cannot flush the folder says so.
TEST_F(FilesTest, ASaveInAFolderThatCannotBeOpenedFailsAndLeavesNoDraft) {
    if (::geteuid() == 0) GTEST_SKIP() << "every folder opens for root";
    const fs::path folder = data / "blind";
    fs::create_directory(folder);
    // Write and execute without read lets entries be created and renamed in the folder, but not
    // the folder itself be opened for reading.
    fs::permissions(folder, fs::perms::owner_write | fs::perms::owner_exec);

    EXPECT_FALSE(replaceFile(folder / "record.json", "new"));

    fs::permissions(folder, fs::perms::owner_all);
    // Listing needs the read permission restored above. One entry is expected although the save
    // returned false, so a false here does not mean that nothing was written.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST_F(FilesTest, ADraftThatACrashLeftIsGoneAtTheNextStart) {
    platform.files.write("record.json", "whole");
    platform.files.write("record.json.draft-Ab12Cd", "half");
    // A second Files over the same data folder plays the part of a restart; it has to drop the
    // draft by its name and keep the finished record.
    const Files nextStart(data.path());
    EXPECT_FALSE(nextStart.exists("record.json.draft-Ab12Cd"));
    EXPECT_EQ(nextStart.read("record.json"), "whole");
}

TEST_F(FilesTest, NoNameLeavesItsFolder) {
    platform.files.write("mine", "x");
    for (const std::string& name :
         std::vector<std::string>{"", "..", "../x", "a/../../x", data / "x", std::string("a\0b", 3)}) {
        EXPECT_FALSE(platform.files.path(name)) << name;
        EXPECT_FALSE(platform.files.write(name, "x")) << name;
        EXPECT_FALSE(platform.files.rename("mine", name)) << name;
    }
    // Two dots inside a longer name are no step upwards. That this rename works also shows that
    // the refused ones left "mine" in place.
    EXPECT_TRUE(platform.files.rename("mine", "dots..inside"));
}

TEST_F(FilesTest, ResourcesAreReadOnly) {
    EXPECT_FALSE(platform.files.write("new.txt", "x", Folder::Resources));
    EXPECT_FALSE(platform.files.makeFolder("new", Folder::Resources));
    EXPECT_TRUE(platform.files.read("settings.toml", Folder::Resources));
}

}  // namespace
}  // namespace platform
