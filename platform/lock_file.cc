#include "platform/lock_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace mindwick {

int OpenLockFile(const std::string& path) {
  // O_NONBLOCK: opening a planted FIFO must not hang; it is refused below.
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
  if (fd < 0) return -1;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return -1;
  }
  return fd;
}

FileLock::Result FileLock::TryLock(const std::string& path) {
  if (fd_ >= 0) return kLocked;
  const int fd = OpenLockFile(path);
  if (fd < 0) return kUnavailable;
  while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    const bool busy = errno == EWOULDBLOCK;
    close(fd);
    return busy ? kBusy : kUnavailable;
  }
  fd_ = fd;
  return kLocked;
}

void FileLock::Unlock() {
  if (fd_ < 0) return;
  close(fd_);
  fd_ = -1;
}

std::string TableLockPath(const std::string& table_path) {
  std::error_code error;
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(table_path, error);
  // Only a path that cannot be resolved at all keeps its name as typed.
  if (error || canonical.empty()) return table_path + ".lock";
  return canonical.string() + ".lock";
}

}  // namespace mindwick
