/*
 * Both functions hand the kernel's thread id to the PRIO_PROCESS calls, which keeps their effect
 * to the calling thread.
 */
#include "platform/thread_priority.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

namespace mindwick {
namespace {

id_t ThreadId() { return static_cast<id_t>(syscall(SYS_gettid)); }

}  // namespace

bool LowerCurrentThreadPriority() {
  return setpriority(PRIO_PROCESS, ThreadId(), kLowestNice) == 0;
}

int CurrentThreadNice() {
  // -1 is also a valid nice value; a cleared errno lets a caller tell it from a failure.
  errno = 0;
  return getpriority(PRIO_PROCESS, ThreadId());
}

}  // namespace mindwick
