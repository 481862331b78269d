// Replacing a file whole: the permissions kept or made private, a link
// kept, and a failed replacement that leaves the target as it was and no
// working file behind.
#include "platform/whole_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "tests/scratch_dir.h"

namespace mindwick {
namespace {

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

size_t FilesIn(const std::string& dir) {
  size_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) ++n;
  return n;
}

TEST(WholeFileTest, ReplacesWithThePermissionsAskedFor) {
  struct Case {
    const char* name;
    bool exists;
    mode_t before;
    FileMode mode;
    mode_t after;
  };
  const Case cases[] = {
      {"a new file is private", false, 0, FileMode::kKeep, 0600},
      {"a replaced file keeps its mode", true, 0644, FileMode::kKeep, 0644},
      {"a secret is private whatever it had", true, 0644, FileMode::kOwnerOnly, 0600},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    const std::string path = dir.File("file");
    if (c.exists) {
      dir.Write("file", "old");
      ASSERT_EQ(::chmod(path.c_str(), c.before), 0);
    }
    ASSERT_TRUE(ReplaceFileWhole(path, "new text\n", c.mode, ".")) << c.name;
    EXPECT_EQ(dir.Read("file"), "new text\n") << c.name;
    EXPECT_EQ(ModeOf(path), c.after) << c.name;
    EXPECT_EQ(FilesIn(dir.path()), 1u) << c.name << ": no working file left";
  }
}

TEST(WholeFileTest, ALinkStaysALinkAndItsTargetIsReplaced) {
  ScratchDir dir;
  std::filesystem::create_directory(dir.File("real"));
  dir.Write("real/settings", "old");
  std::filesystem::create_symlink("real/settings", dir.File("link"));
  ASSERT_TRUE(ReplaceFileWhole(dir.File("link"), "new", FileMode::kKeep, "."));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link")));
  EXPECT_EQ(dir.Read("real/settings"), "new");
}

TEST(WholeFileTest, AFailureLeavesTheTargetAndNoWorkingFile) {
  ScratchDir dir;
  // A folder under the name cannot be replaced by a file.
  std::filesystem::create_directory(dir.File("taken"));
  errno = 0;
  EXPECT_FALSE(ReplaceFileWhole(dir.File("taken"), "text", FileMode::kKeep, "."));
  EXPECT_NE(errno, 0);
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("taken")));
  EXPECT_EQ(FilesIn(dir.path()), 1u);
  // A folder that is not there.
  EXPECT_FALSE(ReplaceFileWhole(dir.File("gone/file"), "text", FileMode::kKeep, "."));
  EXPECT_EQ(errno, ENOENT);
}

}  // namespace
}  // namespace mindwick
