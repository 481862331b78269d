// Advisory lock files: the safe way to open one, and a non-blocking
// exclusive flock on it. Used by the instance guard and by the table lock
// that keeps mindwick and mindwick-table off the reminder table at the same
// time. The lock belongs to the open file description, so it is freed when
// the descriptor is closed or the process ends, however it ends. A
// FileLock object is used by one thread at a time.
#ifndef MINDWICK_PLATFORM_LOCK_FILE_H_
#define MINDWICK_PLATFORM_LOCK_FILE_H_

#include <string>

namespace mindwick {

// Opens (creating, mode 0600) a lock file with O_NOFOLLOW | O_CLOEXEC and
// accepts only a regular file: a planted symlink, FIFO or device is refused.
// Returns the descriptor, or -1.
int OpenLockFile(const std::string& path);

class FileLock {
 public:
  enum Result {
    kLocked,       // this object now holds the lock
    kBusy,         // another open description (another process) holds it
    kUnavailable,  // the lock file cannot be opened safely
  };

  FileLock() = default;
  ~FileLock() { Unlock(); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  Result TryLock(const std::string& path);
  void Unlock();
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// The lock file that guards a table file: "<table>.lock" beside it, named
// after the table's canonical path (symlinks, "." and ".." resolved as far as
// the path exists), so every path to one table shares one lock. It is a
// separate file so that the lock survives compaction renaming the table.
std::string TableLockPath(const std::string& table_path);

}  // namespace mindwick

#endif  // MINDWICK_PLATFORM_LOCK_FILE_H_
