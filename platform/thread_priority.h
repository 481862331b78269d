// Lowers the calling thread to the lowest nice value (19) the system grants
// an unprivileged thread. On Linux the nice value belongs to the thread
// (setpriority on its tid), so the rest of the process keeps its priority.
// SCHED_IDLE is deliberately not used: under a sustained full load it can
// starve the thread for as long as the load lasts, and alarms would be late.
#ifndef MINDWICK_PLATFORM_THREAD_PRIORITY_H_
#define MINDWICK_PLATFORM_THREAD_PRIORITY_H_

namespace mindwick {

inline constexpr int kLowestNice = 19;

// True when the thread now runs at nice 19.
bool LowerCurrentThreadPriority();
// The calling thread's nice value.
int CurrentThreadNice();

}  // namespace mindwick

#endif  // MINDWICK_PLATFORM_THREAD_PRIORITY_H_
