#include "reminders/scheduler_thread.h"

#include <utility>

#include "platform/thread_priority.h"
#include "reminders/command_ids.h"
#include "reminders/reminder_scan.h"
#include "table/table_file.h"

namespace mindwick {

SchedulerThread::SchedulerThread(SchedulerBlock* block, TableBusyFlag* flag,
                                 const Settings* settings, std::string table_path, Clock* clock,
                                 Sleeper* sleeper, CommandSink* sink)
    : block_(block),
      flag_(flag),
      settings_(settings),
      table_path_(std::move(table_path)),
      clock_(clock),
      sleeper_(sleeper),
      sink_(sink) {}

SchedulerThread::~SchedulerThread() { Stop(); }

void SchedulerThread::Start() {
  if (thread_.joinable()) return;
  block_->running = 1;
  thread_ = std::thread([this] {
    priority_lowered_ = LowerCurrentThreadPriority();
    Run();
  });
}

void SchedulerThread::Stop() {
  block_->running = 0;
  sleeper_->Wake();
  if (thread_.joinable()) thread_.join();
}

void SchedulerThread::Run() {
  while (block_->running.load() == 1) RunPass();
}

void SchedulerThread::RunPass() {
  sink_->Post(ID_SCAN_TICK);
  if (flag_->RequestTable(kRequestTake) != kGranted) {
    sleeper_->Sleep(1000);
    sink_->Post(ID_SCAN_TICK);
    sleeper_->Sleep(1000);
    return;
  }
  {
    TableFile table(table_path_);  // a missing table only yields no rows
    const SystemTime now = clock_->Now();
    ScanReminders(&table, now, /*dry_run=*/false, [this](Alarm alarm) {
      block_->PushAlarm(std::move(alarm));
      sink_->Post(ID_ALARM_DUE);
      sleeper_->Sleep(1000);
      // A stop ends the walk: rows not yet tested keep their markers and
      // fire at the next start, instead of being marked for a UI that is gone.
      return block_->running.load() == 1;
    });
    table.Close();
  }
  flag_->RequestTable(kRequestRelease);
  sleeper_->Sleep(1000);
  sink_->Post(ID_SCAN_TICK);
  // Read at this moment, so a change in the options counts from the next pass.
  sleeper_->Sleep(EffectiveSleepSeconds(settings_->SleepInterval.load()) * 1000);
}

std::deque<Alarm> SchedulerThread::ScanOnce(const std::string& table_path, const SystemTime& now,
                                            bool dry_run) {
  std::deque<Alarm> alarms;
  TableFile table(table_path);
  ScanReminders(&table, now, dry_run, [&alarms](Alarm alarm) {
    alarms.push_back(std::move(alarm));
    return true;
  });
  return alarms;
}

}  // namespace mindwick
