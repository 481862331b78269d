#include "platform/instance_guard.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/scratch_dir.h"

namespace mindwick {
namespace {

TEST(InstanceGuardTest, ASecondStartIsRefusedUntilTheFirstEnds) {
  ScratchDir dir;
  InstanceGuard first(dir.path());
  ASSERT_TRUE(first.Acquire());
  EXPECT_EQ(first.LockPath(), dir.File("mindwick.lock"));
  {
    InstanceGuard second(dir.path());
    EXPECT_FALSE(second.Acquire());
  }
  first.Release();
  InstanceGuard third(dir.path());
  EXPECT_TRUE(third.Acquire());
}

TEST(InstanceGuardTest, ALockHeldByAKilledProcessIsFreeAgain) {
  ScratchDir dir;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    InstanceGuard guard(dir.path());
    const char ok = guard.Acquire() ? '1' : '0';
    if (write(ready[1], &ok, 1) != 1) _exit(2);
    for (;;) pause();
  }
  char ok = 0;
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  ASSERT_EQ(ok, '1');
  InstanceGuard mine(dir.path());
  EXPECT_FALSE(mine.Acquire()) << "another process holds it";
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(ready[0]);
  close(ready[1]);
  EXPECT_TRUE(mine.Acquire());
}

TEST(InstanceGuardTest, APlantedSymlinkIsNotFollowed) {
  ScratchDir dir;
  const std::string target = dir.File("victim");
  ASSERT_EQ(symlink(target.c_str(), dir.File("mindwick.lock").c_str()), 0);
  InstanceGuard guard(dir.path());
  EXPECT_FALSE(guard.Acquire());
  EXPECT_FALSE(std::filesystem::exists(target)) << "the link's target was created";
}

TEST(InstanceGuardTest, WithoutXdgRuntimeDirAPrivateDirectoryIsUsed) {
  ScratchDir parent;
  EXPECT_EQ(InstanceLockDir("/run/user/1234", parent.path()), "/run/user/1234");
  const std::string expected = parent.File("mindwick-" + std::to_string(geteuid()));
  for (const char* runtime : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
    const std::string dir = InstanceLockDir(runtime, parent.path());
    ASSERT_EQ(dir, expected);
    struct stat st {};
    ASSERT_EQ(lstat(dir.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
  }
  InstanceGuard guard(InstanceLockDir(nullptr, parent.path()));
  EXPECT_TRUE(guard.Acquire());
}

TEST(InstanceGuardTest, AnUnsafeFallbackDirectoryIsRefused) {
  ScratchDir parent;
  const std::string dir = parent.File("mindwick-" + std::to_string(geteuid()));
  ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
  ASSERT_EQ(chmod(dir.c_str(), 0777), 0);  // open to everyone: could be planted
  EXPECT_EQ(InstanceLockDir(nullptr, parent.path()), "");
  ASSERT_EQ(rmdir(dir.c_str()), 0);
  ASSERT_EQ(mkdir(parent.File("elsewhere").c_str(), 0700), 0);
  ASSERT_EQ(symlink(parent.File("elsewhere").c_str(), dir.c_str()), 0);
  EXPECT_EQ(InstanceLockDir(nullptr, parent.path()), "");
}

}  // namespace
}  // namespace mindwick
