#include "reminders/table_busy_flag.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "platform/lock_file.h"
#include "tests/scratch_dir.h"

namespace mindwick {
namespace {

TEST(TableBusyFlagTest, RequestsAndResults) {
  TableBusyFlag flag;
  const struct {
    int request, result;
    bool taken_after;
  } steps[] = {
      {kRequestRelease, kGranted, false},  // release of a free flag
      {kRequestTake, kGranted, true},
      {kRequestTake, kRefused, true},  // no owner, no count
      {5, 5, true},
      {-1, -1, true},
      {kRequestRelease, kGranted, false},
      {kRequestTake, kGranted, true},
  };
  for (const auto& s : steps) {
    EXPECT_EQ(flag.RequestTable(s.request), s.result) << s.request;
    EXPECT_EQ(flag.IsTaken(), s.taken_after) << s.request;
  }
}

TEST(TableBusyFlagTest, TwoThreadsNeverHoldItTogether) {
  TableBusyFlag flag;
  std::atomic<int> holders{0};
  std::atomic<int> overlaps{0};
  std::atomic<int> grants{0};
  auto worker = [&] {
    for (int i = 0; i < 2000; ++i) {
      if (flag.RequestTable(kRequestTake) != kGranted) continue;
      if (holders.fetch_add(1) != 0) overlaps.fetch_add(1);
      grants.fetch_add(1);
      holders.fetch_sub(1);
      flag.RequestTable(kRequestRelease);
    }
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) threads.emplace_back(worker);
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(overlaps.load(), 0);
  EXPECT_GT(grants.load(), 0);
}

// A take that waits gets the table once a short holder lets go (a scan
// pass), and gives up after its time when the holder keeps it.
TEST(TableBusyFlagTest, AWaitingTakeOutlastsAShortHolder) {
  TableBusyFlag flag;
  ASSERT_EQ(flag.RequestTable(kRequestTake), kGranted);
  std::thread pass([&flag] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    flag.RequestTable(kRequestRelease);
  });
  EXPECT_EQ(flag.TakeWaiting(5000), kGranted);
  pass.join();
  EXPECT_TRUE(flag.IsTaken());
  EXPECT_EQ(flag.TakeWaiting(30), kRefused);  // held: refused after 30 ms
  flag.RequestTable(kRequestRelease);
  EXPECT_EQ(flag.TakeWaiting(0), kGranted);  // free: at once
}

TEST(TableBusyFlagTest, TheLockFileKeepsOtherProcessesOut) {
  ScratchDir dir;
  const std::string table = dir.File("mindwick.db");
  dir.Write("mindwick.db", "table");
  TableBusyFlag flag(table);
  FileLock other;  // another open file description: another process, for flock

  ASSERT_EQ(flag.RequestTable(kRequestTake), kGranted);
  EXPECT_TRUE(flag.HoldsFileLock());
  EXPECT_EQ(other.TryLock(TableLockPath(table)), FileLock::kBusy);

  // Compaction renames the table away and a new one into place: the lock,
  // on its own file, still holds.
  std::filesystem::rename(table, dir.File("mindwick.bak"));
  dir.Write("mindwick.db", "compacted");
  EXPECT_EQ(other.TryLock(TableLockPath(table)), FileLock::kBusy);

  ASSERT_EQ(flag.RequestTable(kRequestRelease), kGranted);
  EXPECT_FALSE(flag.HoldsFileLock());
  ASSERT_EQ(other.TryLock(TableLockPath(table)), FileLock::kLocked);

  // The other process holds the table: the program's take is refused and
  // the in-process flag stays free.
  EXPECT_EQ(flag.RequestTable(kRequestTake), kRefused);
  EXPECT_FALSE(flag.IsTaken());
  other.Unlock();
  EXPECT_EQ(flag.RequestTable(kRequestTake), kGranted);
}

TEST(TableBusyFlagTest, APlantedSymlinkIsNotFollowed) {
  ScratchDir dir;
  const std::string table = dir.File("mindwick.db");
  ASSERT_EQ(symlink(dir.File("victim").c_str(), TableLockPath(table).c_str()), 0);
  TableBusyFlag flag(table);
  // Granted on the in-process flag alone; the link's target is never made.
  EXPECT_EQ(flag.RequestTable(kRequestTake), kGranted);
  EXPECT_FALSE(flag.HoldsFileLock());
  EXPECT_FALSE(std::filesystem::exists(dir.File("victim")));
}

}  // namespace
}  // namespace mindwick
