// TableBusyFlag: grants the reminder table to one user at a time. Inside the
// program the flag is taken and released under a mutex by the scheduler
// thread and the UI thread. While the flag is granted, the holder also holds
// an advisory lock (flock) on "<table>.lock" beside the table, so that a
// second process such as mindwick-table sees the table as in use.
#ifndef MINDWICK_REMINDERS_TABLE_BUSY_FLAG_H_
#define MINDWICK_REMINDERS_TABLE_BUSY_FLAG_H_

#include <mutex>
#include <string>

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
  // 1 take: 2 granted / 3 refused; 0 release: 2; anything else: returned as is.
  int RequestTable(int request);
  bool IsTaken();

 private:
  std::mutex mutex_;
  int flag_ = 0;
  std::string lock_path_;
  int lock_fd_ = -1;
};

}  // namespace mindwick

#endif  // MINDWICK_REMINDERS_TABLE_BUSY_FLAG_H_
