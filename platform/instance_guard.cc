#include "platform/instance_guard.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/lock_file.h"

namespace mindwick {
namespace {

// A directory of this user's own: created 0700 if missing, and otherwise
// accepted only when it is a real directory (no symlink), owned by this
// user and closed to everyone else. Anything else could be a directory
// planted by another user on a shared /tmp.
bool EnsurePrivateDir(const std::string& dir) {
  if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st {};
  if (lstat(dir.c_str(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

}  // namespace

std::string InstanceLockDir(const char* runtime_dir, const std::string& private_parent) {
  if (runtime_dir != nullptr && runtime_dir[0] == '/') return runtime_dir;
  const std::string dir = private_parent + "/mindwick-" + std::to_string(geteuid());
  return EnsurePrivateDir(dir) ? dir : std::string();
}

InstanceGuard::InstanceGuard(std::string lock_dir) : lock_dir_(std::move(lock_dir)) {}

InstanceGuard::~InstanceGuard() { Release(); }

bool InstanceGuard::Acquire() {
  if (lock_.Held()) return true;
  const std::string dir =
      lock_dir_.empty() ? InstanceLockDir(std::getenv("XDG_RUNTIME_DIR")) : lock_dir_;
  if (dir.empty()) return false;
  lock_path_ = dir + "/mindwick.lock";
  return lock_.TryLock(lock_path_) == FileLock::kLocked;
}

void InstanceGuard::Release() { lock_.Unlock(); }

}  // namespace mindwick
