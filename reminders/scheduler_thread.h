// SchedulerThread: the program's one background thread. At every pass it
// posts ID_SCAN_TICK, takes the TableBusyFlag, walks the reminder table,
// rewrites each due row with its new LastDayDone, queues an Alarm for it and
// posts ID_ALARM_DUE, then releases the table and sleeps SleepInterval
// seconds. It reaches the UI only through the CommandSink; the alarms it
// queues are taken by the UI thread under the block's mutex, so each post
// has exactly one alarm with its own texts. Stop() wakes any sleep at once.
#ifndef MINDWICK_REMINDERS_SCHEDULER_THREAD_H_
#define MINDWICK_REMINDERS_SCHEDULER_THREAD_H_

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/local_time.h"
#include "reminders/settings.h"
#include "reminders/table_busy_flag.h"

namespace mindwick {

// Queues a command to the UI thread; never waits.
class CommandSink {
 public:
  virtual ~CommandSink() = default;
  virtual void Post(int command_id) = 0;
};

// Sleeps for a number of milliseconds, or less when woken by Wake().
class Sleeper {
 public:
  virtual ~Sleeper() = default;
  virtual void Sleep(int milliseconds) = 0;
  virtual void Wake() = 0;
};

// The real sleeper: a condition-variable wait that Wake() ends at once.
class InterruptibleSleeper : public Sleeper {
 public:
  void Sleep(int milliseconds) override;
  void Wake() override;

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  bool woken_ = false;
};

struct Alarm {
  std::string line;     // FormatAlarmLine, at most 31 characters
  std::string message;  // the whole Message, at most 126 characters
};

// Shared between the tray window and the scheduler thread.
class SchedulerBlock {
 public:
  std::atomic<int> running{0};
  void PushAlarm(Alarm alarm);
  std::optional<Alarm> TakeAlarm();  // the oldest alarm not yet taken

 private:
  std::mutex mutex_;
  std::deque<Alarm> alarms_;
};

class SchedulerThread {
 public:
  SchedulerThread(SchedulerBlock* block, TableBusyFlag* flag, const Settings* settings,
                  std::string table_path, Clock* clock, Sleeper* sleeper, CommandSink* sink);
  ~SchedulerThread();  // stops and joins

  void Start();  // sets running to 1, starts the thread at the lowest priority
  void Stop();   // running := 0, wakes the sleeper, joins
  // One pass at the given time, on the calling thread, without sleeping and
  // without taking the flag; writes the markers unless dry_run. Returns the
  // alarms found due. Used by the thread and by `mindwick-table scan`.
  static std::deque<Alarm> ScanOnce(const std::string& table_path, const SystemTime& now,
                                    bool dry_run);
  // One pass exactly as the thread makes it (ticks, flag, sleeps).
  void RunPass();

 private:
  void Run();
  SchedulerBlock* block_;
  TableBusyFlag* flag_;
  const Settings* settings_;
  std::string table_path_;
  Clock* clock_;
  Sleeper* sleeper_;
  CommandSink* sink_;
  std::thread thread_;
};

}  // namespace mindwick

#endif  // MINDWICK_REMINDERS_SCHEDULER_THREAD_H_
