// SchedulerThread: the program's one background thread. At every pass it
// posts ID_SCAN_TICK, takes the TableBusyFlag, writes the deliveries the UI
// left in the block, walks the reminder table, queues an Alarm for each
// occurrence due and posts ID_ALARM_DUE, then releases the table and sleeps
// SleepInterval
// seconds. It reaches the UI only through the CommandSink and never waits
// for it. The alarms it queues in the SchedulerBlock are taken by the UI
// thread under the block's mutex, one per ID_ALARM_DUE, so each due reminder
// opens exactly one popup with its own texts whatever the timing.
//
// The catch-up: the block holds the moment of the last completed pass (a
// pass that read the whole table), which the program keeps in mindwick.ini
// across runs; when it is known and not after now, a pass also fires, as
// missed, the latest occurrence of each reminder that fell on an earlier
// day and was never delivered (occurrence_delivery.h). Missed alarms are
// handed on after the walk: up to kMaxMissedPopups as popups of their own,
// more as one "While you were away" summary (ID_AWAY_SUMMARY).
//
// Nothing is recorded when an alarm is queued: the UI records it when it
// shows it and when the user answers it (Delivery), writing the record
// itself when it can take the table and otherwise leaving the delivery in
// the block, where the next pass writes it first. An alarm queued but never
// shown (the program ended, or died) stays undelivered and fires at the
// next start; one shown but not answered comes back then too. The
// occurrences handed on in a run are kept in the thread's HandedOn set, so
// none is handed on twice in a run. A table of the old form is moved to the
// record form at the first granted pass (record_migration.h). What went
// wrong with the table in the last granted pass is left in the block as one
// line of text (empty when the pass worked); the UI reads it at the pass's
// closing tick.
//
// Stop() clears the running flag and wakes the sleeper: every sleep then
// ends at once, a pass in progress stops walking after the reminder it has
// just handed on, and the thread ends at its next running test, so the
// program can join it. The thread lowers itself to nice 19 (see
// platform/thread_priority.h). Clock, Sleeper and CommandSink are seams:
// tests drive passes with fakes and take no real time.
#ifndef MINDWICK_REMINDERS_SCHEDULER_THREAD_H_
#define MINDWICK_REMINDERS_SCHEDULER_THREAD_H_

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/local_time.h"
#include "reminders/reminder_scan.h"
#include "reminders/settings.h"
#include "reminders/table_busy_flag.h"

namespace mindwick {

// Queues a command to the UI thread; never waits. Called on the scheduler
// thread.
class CommandSink {
 public:
  virtual ~CommandSink() = default;
  virtual void Post(int command_id) = 0;
};

// Sleeps for a number of milliseconds, or less when woken by Wake(). Wake
// may be called from any thread.
class Sleeper {
 public:
  virtual ~Sleeper() = default;
  virtual void Sleep(int milliseconds) = 0;
  virtual void Wake() = 0;
};

// The real sleeper: a condition-variable wait. Wake() ends the current
// sleep and every later one at once (it stays woken), so a stop can never
// be missed by a sleep that starts just after it.
class InterruptibleSleeper : public Sleeper {
 public:
  void Sleep(int milliseconds) override;
  void Wake() override;

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  bool woken_ = false;
};

// More missed alarms than this in one pass come as one summary.
inline constexpr size_t kMaxMissedPopups = 3;

// Shared between the tray window (UI thread) and the scheduler thread;
// every member but running is guarded by the block's mutex.
class SchedulerBlock {
 public:
  std::atomic<int> running{0};
  void PushAlarm(Alarm alarm);
  std::optional<Alarm> TakeAlarm();  // the oldest alarm not yet taken
  void PushSummary(std::vector<Alarm> alarms);
  std::optional<std::vector<Alarm>> TakeSummary();  // the oldest summary not yet taken
  // Missed alarms found outside the walk (snoozes that fell due while
  // Mindwick was not running): the next granted pass hands them on together
  // with the reminders it finds missed.
  void AddMissed(std::vector<Alarm> alarms);
  std::vector<Alarm> TakeMissed();
  // What became of alarms shown, waiting to be written into the table.
  void AddDeliveries(std::vector<Delivery> deliveries);
  std::vector<Delivery> TakeDeliveries();

  // The moment of the last completed pass; none before the first is known.
  void SetLastPass(const SystemTime& moment);
  std::optional<SystemTime> LastPass() const;
  // What is wrong with the table ("" when nothing is), see table_trouble.h.
  void SetTrouble(std::string text);
  std::string Trouble() const;

 private:
  mutable std::mutex mutex_;
  std::deque<Alarm> alarms_;
  std::deque<std::vector<Alarm>> summaries_;
  std::vector<Alarm> missed_;
  std::vector<Delivery> deliveries_;
  std::optional<SystemTime> last_pass_;
  std::string trouble_;
};

// Writes the deliveries waiting in the block, taking the table for it;
// those that cannot be written (the table refused or failing) stay in the
// block for the next pass. Returns how many stay. Any thread: the table's
// flag keeps it apart from a pass.
size_t WritePendingDeliveries(SchedulerBlock* block, TableBusyFlag* flag,
                              const std::string& table_path,
                              FileSystem* fs = FileSystem::Default());

class SchedulerThread {
 public:
  SchedulerThread(SchedulerBlock* block, TableBusyFlag* flag, const Settings* settings,
                  std::string table_path, Clock* clock, Sleeper* sleeper, CommandSink* sink,
                  FileSystem* fs = FileSystem::Default());
  ~SchedulerThread();  // stops and joins
  SchedulerThread(const SchedulerThread&) = delete;
  SchedulerThread& operator=(const SchedulerThread&) = delete;

  void Start();  // sets running to 1, starts the thread at the lowest priority
  void Stop();   // running := 0, wakes the sleeper, joins
  // One pass exactly as the thread makes it (ticks, flag, sleeps). The walk
  // goes on only while running is 1.
  void RunPass();
  // Whether the thread could lower itself to nice 19 (known once it runs).
  bool PriorityLowered() const { return priority_lowered_.load(); }

 private:
  void Run();
  // Queues one alarm and posts it; false once the program is stopping.
  bool HandOn(Alarm alarm);
  void HandOnMissed(std::vector<Alarm> missed);
  SchedulerBlock* block_;
  TableBusyFlag* flag_;
  const Settings* settings_;
  std::string table_path_;
  Clock* clock_;
  Sleeper* sleeper_;
  CommandSink* sink_;
  FileSystem* fs_;
  HandedOn handed_on_;  // scheduler thread only
  bool migration_tried_ = false;
  std::thread thread_;
  std::atomic<bool> priority_lowered_{false};
};

}  // namespace mindwick

#endif  // MINDWICK_REMINDERS_SCHEDULER_THREAD_H_
