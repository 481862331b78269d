#include "reminders/scheduler_thread.h"

#include <iterator>
#include <utility>
#include <vector>

#include "platform/thread_priority.h"
#include "reminders/catch_up.h"
#include "reminders/command_ids.h"
#include "reminders/reminder_scan.h"
#include "table/error_text.h"
#include "table/table_file.h"

namespace mindwick {

SchedulerThread::SchedulerThread(SchedulerBlock* block, TableBusyFlag* flag,
                                 const Settings* settings, std::string table_path, Clock* clock,
                                 Sleeper* sleeper, CommandSink* sink, FileSystem* fs)
    : block_(block),
      flag_(flag),
      settings_(settings),
      table_path_(std::move(table_path)),
      clock_(clock),
      sleeper_(sleeper),
      sink_(sink),
      fs_(fs) {}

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

bool SchedulerThread::HandOn(Alarm alarm) {
  block_->PushAlarm(std::move(alarm));
  sink_->Post(ID_ALARM_DUE);
  sleeper_->Sleep(1000);
  // A stop ends the walk: rows not yet tested keep their markers and fire
  // at the next start, instead of being marked for a UI that is gone.
  return block_->running.load() == 1;
}

void SchedulerThread::HandOnMissed(std::vector<Alarm> missed) {
  if (missed.empty()) return;
  if (block_->running.load() != 1) {
    // Queued unposted, so the stop puts their markers back.
    block_->PushSummary(std::move(missed));
    return;
  }
  if (missed.size() > kMaxMissedPopups) {
    block_->PushSummary(std::move(missed));
    sink_->Post(ID_AWAY_SUMMARY);
    sleeper_->Sleep(1000);
    return;
  }
  for (size_t i = 0; i < missed.size(); ++i) {
    if (!HandOn(std::move(missed[i]))) {
      block_->PushSummary(std::vector<Alarm>(std::make_move_iterator(missed.begin() + i + 1),
                                             std::make_move_iterator(missed.end())));
      return;
    }
  }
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
    TableFile table(table_path_, fs_);
    ScanOptions options;
    options.now = clock_->Now();
    options.since = block_->LastPass();
    options.memory = &memory_;
    std::vector<Alarm> missed;
    const ScanResult result = ScanReminders(&table, options, [&](Alarm alarm) {
      if (alarm.missed) {
        missed.push_back(std::move(alarm));
        return true;
      }
      return HandOn(std::move(alarm));
    });
    // The missed snoozes do not depend on the reminder table being readable.
    std::vector<Alarm> kept = block_->TakeMissed();
    missed.insert(missed.end(), std::make_move_iterator(kept.begin()),
                  std::make_move_iterator(kept.end()));
    HandOnMissed(std::move(missed));
    // A table opened for reading only (a read-only disk) fires its alarms,
    // but no marker can be stored: said from the first pass on.
    TableTrouble trouble = result.trouble;
    if (!trouble.Any() && table.ReadOnly()) {
      trouble.kind = TableTrouble::kCannotWrite;
      trouble.error = kErrWriteIo;
      trouble.os_error = table.ReadOnlyReason();
    }
    table.Close();
    block_->SetTrouble(DescribeTrouble(trouble, table_path_));
    // Only a pass that read every row moves the gap on: while the table
    // cannot be read, the reminders that fall due wait for the catch-up.
    if (result.completed && block_->running.load() == 1) block_->SetLastPass(options.now);
  }
  flag_->RequestTable(kRequestRelease);
  sleeper_->Sleep(1000);
  sink_->Post(ID_SCAN_TICK);
  // Read at this moment, so a change in the options counts from the next pass.
  sleeper_->Sleep(EffectiveSleepSeconds(settings_->SleepInterval.load()) * 1000);
}

int SchedulerThread::PutBackUnshown() {
  std::vector<Alarm> unshown = block_->TakeUnshown();
  std::erase_if(unshown, [](const Alarm& alarm) { return alarm.snoozed; });
  if (unshown.empty()) return 0;
  // The gap of the next start begins just before the earliest of them.
  SystemTime earliest = unshown.front().due_at;
  for (const Alarm& alarm : unshown) {
    if (CompareLocalTime(alarm.due_at, earliest) < 0) earliest = alarm.due_at;
  }
  const SystemTime before = AddSeconds(earliest, -1);
  const std::optional<SystemTime> last = block_->LastPass();
  if (!last || CompareLocalTime(before, *last) < 0) block_->SetLastPass(before);
  if (flag_->RequestTable(kRequestTake) != kGranted) return 0;
  TableFile table(table_path_, fs_);
  const int put_back = PutMarkersBack(&table, unshown);
  table.Close();
  flag_->RequestTable(kRequestRelease);
  return put_back;
}

}  // namespace mindwick
