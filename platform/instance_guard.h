// InstanceGuard: lets one Mindwick run per user at a time. It takes an
// exclusive, non-blocking FileLock on "mindwick.lock" in $XDG_RUNTIME_DIR when
// that is the user's own closed directory (or else in /tmp/mindwick-<uid>, a
// 0700 directory of the user's own that is refused when someone else made it), opened with
// O_CLOEXEC | O_NOFOLLOW so a planted symlink is never followed. The kernel frees the lock when the
// process ends, so a killed instance leaves nothing behind. A failure other than another instance's
// lock keeps its reason, so the start can say why it cannot run. Used from the main thread only.
#ifndef MINDWICK_PLATFORM_INSTANCE_GUARD_H_
#define MINDWICK_PLATFORM_INSTANCE_GUARD_H_

#include <string>

#include "platform/lock_file.h"

namespace mindwick {

// The directory of the lock: runtime_dir when it is an absolute path to a
// directory owned by this user and closed to others, else
// "<private_parent>/mindwick-<uid>", created 0700 and accepted only when it
// is a real directory owned by this user and closed to others. Empty when
// no safe directory exists; then *reason (when given) says why.
std::string InstanceLockDir(const char* runtime_dir, const std::string& private_parent = "/tmp",
                            std::string* reason = nullptr);

class InstanceGuard {
 public:
  enum Result {
    kAcquired,         // this process now holds the lock
    kAnotherInstance,  // another process holds it
    kFailed,           // no safe lock could be taken; FailureReason says why
  };

  // lock_dir empty: the per-user default described above.
  explicit InstanceGuard(std::string lock_dir = "");
  ~InstanceGuard();  // releases the lock
  InstanceGuard(const InstanceGuard&) = delete;
  InstanceGuard& operator=(const InstanceGuard&) = delete;

  Result Acquire();
  void Release();
  const std::string& LockPath() const { return lock_path_; }
  // One line on why the last Acquire failed, for example
  // "cannot open /run/user/1000/mindwick.lock: Permission denied".
  const std::string& FailureReason() const { return reason_; }

 private:
  std::string lock_dir_;
  std::string lock_path_;
  std::string reason_;
  FileLock lock_;
};

}  // namespace mindwick

#endif  // MINDWICK_PLATFORM_INSTANCE_GUARD_H_
