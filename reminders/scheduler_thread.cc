#include "reminders/scheduler_thread.h"

#include <iterator>
#include <utility>
#include <vector>

#include <cstdio>
#include "platform/thread_priority.h"
#include "reminders/catch_up.h"
#include "reminders/command_ids.h"

#include "reminders/record_migration.h"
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
  // A stop ends the walk: the rows not yet tested fire at the next start.
  return block_->running.load() == 1;
}

void SchedulerThread::HandOnMissed(std::vector<Alarm> missed) {
  if (missed.empty()) return;
  if (block_->running.load() != 1) {
    // Never shown, so never recorded: they fire again at the next start.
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
    const SystemTime now = clock_->Now();
    if (!migration_tried_) {
      // Once a run: a table that cannot take its new form (read-only media)
      // keeps working in the old one.
      std::string error;
      const Migration done = MigrateToRecords(table_path_, now, block_->LastPass(), &error, fs_);
      migration_tried_ = done != Migration::kNoTable;
      if (done == Migration::kFailed) {
        std::fprintf(stderr, "mindwick: %s keeps its old form: %s\n", table_path_.c_str(),
                     error.c_str());
      }
    }
    TableFile table(table_path_, fs_);
    // What was shown and answered since the last pass, first.
    std::vector<Delivery> unwritten = ApplyDeliveries(&table, block_->TakeDeliveries());
    ScanOptions options;
    options.now = now;
    options.since = block_->LastPass();
    options.handed_on = &handed_on_;
    options.all_day_minutes = settings_->AllDayMinutes.load();
    std::vector<Alarm> missed;
    ScanResult result = ScanReminders(&table, options, [&](Alarm alarm) {
      if (alarm.missed) {
        missed.push_back(std::move(alarm));
        return true;
      }
      return HandOn(std::move(alarm));
    });
    if (!unwritten.empty()) {
      if (!result.trouble.Any()) result.trouble = TroubleOf(table, TableTrouble::kCannotWrite);
      block_->AddDeliveries(std::move(unwritten));
    }
    // The missed snoozes do not depend on the reminder table being readable.
    std::vector<Alarm> kept = block_->TakeMissed();
    missed.insert(missed.end(), std::make_move_iterator(kept.begin()),
                  std::make_move_iterator(kept.end()));
    HandOnMissed(std::move(missed));
    // The alarms of this pass were shown while it held the table (each
    // hand-on waits a second): their records go in before it lets go.
    std::vector<Delivery> shown = ApplyDeliveries(&table, block_->TakeDeliveries());
    if (!shown.empty()) {
      if (!result.trouble.Any()) result.trouble = TroubleOf(table, TableTrouble::kCannotWrite);
      block_->AddDeliveries(std::move(shown));
    }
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

size_t WritePendingDeliveries(SchedulerBlock* block, TableBusyFlag* flag,
                              const std::string& table_path, FileSystem* fs) {
  std::vector<Delivery> deliveries = block->TakeDeliveries();
  if (deliveries.empty()) return 0;
  if (flag->RequestTable(kRequestTake) != kGranted) {
    const size_t left = deliveries.size();
    block->AddDeliveries(std::move(deliveries));
    return left;
  }
  std::vector<Delivery> unwritten;
  {
    TableFile table(table_path, fs);
    unwritten = ApplyDeliveries(&table, std::move(deliveries));
  }
  flag->RequestTable(kRequestRelease);
  const size_t left = unwritten.size();
  block->AddDeliveries(std::move(unwritten));
  return left;
}

}  // namespace mindwick
