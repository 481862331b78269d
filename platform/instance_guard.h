// InstanceGuard: lets one Mindwick run per user at a time. It takes an
// exclusive, non-blocking flock on "mindwick.lock" in $XDG_RUNTIME_DIR (or,
// without it, in a 0700 directory of the user's own), opened with O_CLOEXEC |
// O_NOFOLLOW so a planted symlink is never followed. The kernel frees the
// lock when the process ends, so a killed instance leaves nothing behind.
// Used from the main thread only.
#ifndef MINDWICK_PLATFORM_INSTANCE_GUARD_H_
#define MINDWICK_PLATFORM_INSTANCE_GUARD_H_

#include <string>

namespace mindwick {

class InstanceGuard {
 public:
  // lock_dir empty: the per-user default described above.
  explicit InstanceGuard(std::string lock_dir = "");
  ~InstanceGuard();  // releases the lock
  InstanceGuard(const InstanceGuard&) = delete;
  InstanceGuard& operator=(const InstanceGuard&) = delete;

  // True when this process now holds the lock; false when another instance
  // holds it or the lock file could not be opened safely.
  bool Acquire();
  void Release();
  const std::string& LockPath() const { return lock_path_; }

 private:
  std::string lock_dir_;
  std::string lock_path_;
  int fd_ = -1;
};

}  // namespace mindwick

#endif  // MINDWICK_PLATFORM_INSTANCE_GUARD_H_
