/*
 * Checks that a lock file in a private directory admits one running instance at a time.
 * InstanceLockDir chooses the directory, creating the fallback if needed, and InstanceGuard takes
 * the lock file inside it. Acquire tells a lock held elsewhere (kAnotherInstance, with an empty
 * reason) from a real failure (kFailed, with a reason to print). The tests use real directories,
 * modes, links and a killed child process, because the outcome depends on how the system treats
 * them.
 */
#include "platform/instance_guard.h"

#include <fcntl.h>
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
  ASSERT_EQ(first.Acquire(), InstanceGuard::kAcquired);
  EXPECT_EQ(first.LockPath(), dir.File("mindwick.lock"));
  {
    // Both guards live in one process, yet the second must be refused. A plain POSIX record lock
    // belongs to the process and would let it in.
    InstanceGuard second(dir.path());
    EXPECT_EQ(second.Acquire(), InstanceGuard::kAnotherInstance);
    EXPECT_EQ(second.FailureReason(), "");
  }
  first.Release();
  InstanceGuard third(dir.path());
  EXPECT_EQ(third.Acquire(), InstanceGuard::kAcquired);
}

TEST(InstanceGuardTest, ALockHeldByAKilledProcessIsFreeAgain) {
  ScratchDir dir;
  // The child reports through this pipe once it has tried the lock. The parent's read blocks until
  // then, so its own attempt cannot come too early.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    InstanceGuard guard(dir.path());
    const char ok = guard.Acquire() == InstanceGuard::kAcquired ? '1' : '0';
    // _exit leaves the child without running the exit handlers and test state it inherited from
    // the parent.
    if (write(ready[1], &ok, 1) != 1) _exit(2);
    // The child never leaves this loop, so its guard's destructor does not run and only the death
    // of the process can free the lock.
    for (;;) pause();
  }
  char ok = 0;
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  ASSERT_EQ(ok, '1');
  InstanceGuard mine(dir.path());
  EXPECT_EQ(mine.Acquire(), InstanceGuard::kAnotherInstance);
  kill(child, SIGKILL);
  int status = 0;
  // kill() returns before the child is necessarily gone. Waiting for it ensures that its
  // descriptors are closed before the next attempt.
  waitpid(child, &status, 0);
  close(ready[0]);
  close(ready[1]);
  // The same guard that was refused above is used again: a refusal does not spoil it for a later
  // Acquire.
  EXPECT_EQ(mine.Acquire(), InstanceGuard::kAcquired);
}

TEST(InstanceGuardTest, APlantedSymlinkIsNotFollowed) {
  ScratchDir dir;
  const std::string target = dir.File("victim");
  // The link dangles, so an open that followed it with O_CREAT would create "victim", which the
  // last check would notice.
  ASSERT_EQ(symlink(target.c_str(), dir.File("mindwick.lock").c_str()), 0);
  InstanceGuard guard(dir.path());
  EXPECT_EQ(guard.Acquire(), InstanceGuard::kFailed);
  EXPECT_EQ(guard.FailureReason(), dir.File("mindwick.lock") + " is not a regular file");
  EXPECT_FALSE(std::filesystem::exists(target)) << "the link's target was created";
}

// Failures other than another instance carry a reason the start can print.
TEST(InstanceGuardTest, AnUnusableLockDirectoryGivesItsReason) {
  ScratchDir dir;
  // The guard does not create its directory; making the private one is left to InstanceLockDir.
  InstanceGuard missing(dir.File("no-such-dir"));
  EXPECT_EQ(missing.Acquire(), InstanceGuard::kFailed);
  EXPECT_EQ(missing.FailureReason(),
            "cannot open " + dir.File("no-such-dir/mindwick.lock") + ": No such file or directory");
}

TEST(InstanceGuardTest, WithoutXdgRuntimeDirAPrivateDirectoryIsUsed) {
  ScratchDir parent;
  ScratchDir runtime_dir;
  ASSERT_EQ(chmod(runtime_dir.path().c_str(), 0700), 0);
  EXPECT_EQ(InstanceLockDir(runtime_dir.path().c_str(), parent.path()), runtime_dir.path());
  // The effective user id in the name gives users who share the parent directory a fallback each.
  const std::string expected = parent.File("mindwick-" + std::to_string(geteuid()));
  // Unset, not absolute, missing, open to others, or not a directory: the
  // runtime directory is passed over for the private one.
  const std::string open_dir = parent.File("open");
  ASSERT_EQ(mkdir(open_dir.c_str(), 0700), 0);
  // A separate chmod is needed because the umask takes bits away from the mode given to mkdir.
  ASSERT_EQ(chmod(open_dir.c_str(), 01777), 0);  // like /tmp
  const std::string group_dir = parent.File("group");
  ASSERT_EQ(mkdir(group_dir.c_str(), 0750), 0);
  const std::string file = parent.File("file");
  ASSERT_EQ(close(open(file.c_str(), O_CREAT | O_WRONLY, 0600)), 0);
  const std::string missing = parent.File("missing");
  // The first pass has to create the fallback directory; the later ones find it in place and must
  // accept it. The cast gives the list one element type.
  for (const char* runtime : {static_cast<const char*>(nullptr), "", "relative/dir", "/tmp",
                              open_dir.c_str(), group_dir.c_str(), file.c_str(), missing.c_str()}) {
    SCOPED_TRACE(runtime == nullptr ? "(unset)" : runtime);
    const std::string dir = InstanceLockDir(runtime, parent.path());
    ASSERT_EQ(dir, expected);
    struct stat st {};
    // lstat looks at the entry itself, so a link to a directory would not pass for one.
    ASSERT_EQ(lstat(dir.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
  }
  EXPECT_FALSE(std::filesystem::exists(missing)) << "the runtime directory is never made";
  InstanceGuard guard(InstanceLockDir(nullptr, parent.path()));
  EXPECT_EQ(guard.Acquire(), InstanceGuard::kAcquired);
}

// A runtime directory of another user is passed over too (it takes root to
// make one here).
TEST(InstanceGuardTest, ARuntimeDirectoryOfAnotherUserIsNotUsed) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to give a directory away";
  ScratchDir parent;
  ScratchDir runtime_dir;
  // The mode is already right, which leaves the owner as the only reason to pass the directory
  // over.
  ASSERT_EQ(chmod(runtime_dir.path().c_str(), 0700), 0);
  ASSERT_EQ(chown(runtime_dir.path().c_str(), 4321, 4321), 0);
  EXPECT_EQ(InstanceLockDir(runtime_dir.path().c_str(), parent.path()),
            parent.File("mindwick-" + std::to_string(geteuid())));
  ASSERT_EQ(chown(runtime_dir.path().c_str(), 0, 0), 0);
}

TEST(InstanceGuardTest, AnUnsafeFallbackDirectoryIsRefused) {
  ScratchDir parent;
  const std::string dir = parent.File("mindwick-" + std::to_string(geteuid()));
  ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
  ASSERT_EQ(chmod(dir.c_str(), 0777), 0);  // open to everyone: could be planted
  std::string reason;
  // An existing directory with the wrong mode is neither repaired nor used: the result is empty
  // and the reason says why.
  EXPECT_EQ(InstanceLockDir(nullptr, parent.path(), &reason), "");
  EXPECT_EQ(reason, dir + " is open to other users");
  ASSERT_EQ(rmdir(dir.c_str()), 0);
  ASSERT_EQ(mkdir(parent.File("elsewhere").c_str(), 0700), 0);
  // The link leads to a directory with mode 0700 and the right owner, so the refusal comes from
  // the link itself and not from its target.
  ASSERT_EQ(symlink(parent.File("elsewhere").c_str(), dir.c_str()), 0);
  EXPECT_EQ(InstanceLockDir(nullptr, parent.path(), &reason), "");
  EXPECT_EQ(reason, dir + " is not a directory");
}

}  // namespace
}  // namespace mindwick
