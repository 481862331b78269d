// TableBusyFlag: grants the reminder table to one user at a time. Inside the
// program the flag is taken and released by the scheduler thread and the UI
// thread; the test and change happen under one mutex, so two takes can never
// both be granted. While the flag is granted, the holder also holds an
// advisory lock (flock) on "<table>.lock" beside the table (named after its
// canonical path, found again at every take), so that a second
// process such as mindwick-table sees the table as in use, and a take is
// refused while such a process holds that lock. The lock lives on its own
// file so that it survives compaction renaming the table. Safe on any thread.
#ifndef MINDWICK_REMINDERS_TABLE_BUSY_FLAG_H_
#define MINDWICK_REMINDERS_TABLE_BUSY_FLAG_H_

#include <mutex>
#include <string>

#include "platform/lock_file.h"

namespace mindwick {

inline constexpr int kRequestRelease = 0;
inline constexpr int kRequestTake = 1;
inline constexpr int kGranted = 2;
inline constexpr int kRefused = 3;

class TableBusyFlag {
 public:
  // table_path may be empty: then no cross-process lock file is used.
  explicit TableBusyFlag(std::string table_path = "");
  ~TableBusyFlag();
  TableBusyFlag(const TableBusyFlag&) = delete;
  TableBusyFlag& operator=(const TableBusyFlag&) = delete;

  // 1 take: 2 granted / 3 refused (taken in this process, or the lock file
  // held by another process); 0 release: 2; anything else: returned as is.
  // When the lock file cannot be opened at all (a read-only directory, a
  // planted symlink) the take is granted on the in-process flag alone.
  int RequestTable(int request);
  // A take that waits up to max_wait_ms for the holder to let go (a
  // scheduler pass holds the table for milliseconds), trying again every
  // few milliseconds: kGranted or kRefused.
  int TakeWaiting(int max_wait_ms);
  bool IsTaken();
  // True while a granted take also holds the lock file.
  bool HoldsFileLock();

 private:
  std::mutex mutex_;
  int flag_ = 0;
  std::string table_path_;
  FileLock file_lock_;
};

}  // namespace mindwick

#endif  // MINDWICK_REMINDERS_TABLE_BUSY_FLAG_H_
