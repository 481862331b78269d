#include "platform/instance_guard.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/lock_file.h"

namespace mindwick {
namespace {

// True when st is a directory owned by this user and closed to everyone
// else; otherwise *reason says what is wrong with dir.
bool IsPrivateDir(const std::string& dir, const struct stat& st, std::string* reason) {
  if (!S_ISDIR(st.st_mode)) {
    *reason = dir + " is not a directory";
  } else if (st.st_uid != geteuid()) {
    *reason = dir + " belongs to another user";
  } else if ((st.st_mode & 077) != 0) {
    *reason = dir + " is open to other users";
  } else {
    return true;
  }
  return false;
}

// A directory of this user's own: created 0700 if missing, and otherwise
// accepted only when it is a real directory (no symlink), owned by this
// user and closed to everyone else. Anything else could be a directory
// planted by another user on a shared /tmp.
bool EnsurePrivateDir(const std::string& dir, std::string* reason) {
  struct stat st {};
  if ((mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) || lstat(dir.c_str(), &st) != 0) {
    *reason = "cannot make the directory " + dir + ": " + std::strerror(errno);
    return false;
  }
  return IsPrivateDir(dir, st, reason);
}

// $XDG_RUNTIME_DIR is meant to be the user's own 0700 directory, but the
// variable is only a string: "/tmp" there would let any user take the lock
// (and keep Mindwick from starting) or connect to the edit socket. It gets
// the same check as the fallback, and is never created.
bool IsUsableRuntimeDir(const char* runtime_dir) {
  if (runtime_dir == nullptr || runtime_dir[0] != '/') return false;
  struct stat st {};
  std::string why;
  return stat(runtime_dir, &st) == 0 && IsPrivateDir(runtime_dir, st, &why);
}

}  // namespace

std::string InstanceLockDir(const char* runtime_dir, const std::string& private_parent,
                            std::string* reason) {
  if (IsUsableRuntimeDir(runtime_dir)) return runtime_dir;
  const std::string dir = private_parent + "/mindwick-" + std::to_string(geteuid());
  std::string why;
  if (EnsurePrivateDir(dir, &why)) return dir;
  if (reason != nullptr) *reason = why;
  return std::string();
}

InstanceGuard::InstanceGuard(std::string lock_dir) : lock_dir_(std::move(lock_dir)) {}

InstanceGuard::~InstanceGuard() { Release(); }

InstanceGuard::Result InstanceGuard::Acquire() {
  if (lock_.Held()) return kAcquired;
  reason_.clear();
  const std::string dir = lock_dir_.empty()
                              ? InstanceLockDir(std::getenv("XDG_RUNTIME_DIR"), "/tmp", &reason_)
                              : lock_dir_;
  if (dir.empty()) return kFailed;
  lock_path_ = dir + "/mindwick.lock";
  errno = 0;
  switch (lock_.TryLock(lock_path_)) {
    case FileLock::kLocked:
      return kAcquired;
    case FileLock::kBusy:
      return kAnotherInstance;
    case FileLock::kUnavailable:
      break;
  }
  const int error = errno;
  struct stat st {};
  // A planted symlink, FIFO or device in place of the lock file.
  const bool planted = lstat(lock_path_.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
  reason_ = planted ? lock_path_ + " is not a regular file"
                    : "cannot open " + lock_path_ + ": " + std::strerror(error);
  return kFailed;
}

void InstanceGuard::Release() { lock_.Unlock(); }

}  // namespace mindwick
