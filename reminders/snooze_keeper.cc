#include "reminders/snooze_keeper.h"

#include <algorithm>
#include <utility>

#include "reminders/catch_up.h"
#include "reminders/reminder_text.h"
#include "table/error_text.h"

namespace mindwick {
namespace {

using Row = FiredRows<kSnoozeRowSize>::RowBytes;

Row CopyRow(const uint8_t* data) {
  Row row;
  std::copy(data, data + kSnoozeRowSize, row.begin());
  return row;
}

// The alarm a snooze comes back as. Its record is the snooze table's, and
// `snoozed` tells every later step that it is no reminder row.
Alarm SnoozeAlarm(const Snooze& snooze, int32_t record, bool missed) {
  const std::string line = UnmarkSnoozed(snooze.line);
  Alarm alarm(missed ? MarkMissed(MarkSnoozed(line)) : MarkSnoozed(line), snooze.message);
  alarm.missed = missed;
  alarm.snoozed = true;
  alarm.when = MarkSnoozed(line);
  alarm.record = record;
  alarm.due_at = snooze.due;
  return alarm;
}

}  // namespace

SnoozeKeeper::SnoozeKeeper(std::string path, FileSystem* fs) : path_(std::move(path)), fs_(fs) {}

void SnoozeKeeper::NoteTrouble(const TableFile& table, TableTrouble::Kind kind) {
  trouble_ = DescribeTrouble(TroubleOf(table, kind), path_);
}

bool SnoozeKeeper::DeleteRow(TableFile* table, int32_t record, const Row& row) {
  Row stored;
  if (table->Read(record, stored.data()) < 0) {
    // Already deleted (a delete whose report failed may still have reached
    // the file): done. Any other failure is tried again later.
    if (table->LastError() == kErrReadDeleted) {
      failed_.Forget(record);
      return true;
    }
    failed_.RememberUnwritten(record, row);
    NoteTrouble(*table, TableTrouble::kCannotRead);
    return false;
  }
  if (stored != row || table->Delete(record) >= 0) {
    failed_.Forget(record);  // gone, or no longer the row that fired
    return true;
  }
  failed_.RememberUnwritten(record, row);
  NoteTrouble(*table, TableTrouble::kCannotWrite);
  return false;
}

void SnoozeKeeper::CompactWhenEmpty(TableFile* table) {
  // A table of deleted rows only is compacted, so it never grows for ever;
  // a failed compaction leaves the table as it was, which is still correct.
  if (table->RecordCount() != 0 && table->DeletedCount() == table->RecordCount()) {
    static_cast<void>(table->Compress());
  }
}

SnoozeKeeper::Due SnoozeKeeper::TakeDue(const SystemTime& now) {
  Due due;
  TableFile table(fs_);
  if (!OpenSnoozeTable(path_, &table)) {
    if (fs_->Exists(path_) && !table.IsOpen()) {
      NoteTrouble(table, TableTrouble::kCannotRead);
    } else {
      // No table (or a foreign file AddSnooze refuses): nothing is pending.
      failed_ = {};
      handed_on_.clear();
      trouble_.clear();
    }
    return due;
  }
  std::vector<std::pair<int32_t, Row>> fired;
  int32_t record = -1;
  for (const uint8_t* data = table.First(&record); data != nullptr; data = table.Next(&record)) {
    const Row row = CopyRow(data);
    if (failed_.FiredBefore(record, row) || handed_on_.count(record) != 0) continue;
    const Snooze snooze = DecodeSnooze(data);
    const Firing firing = TestKeptMoment(snooze.due, now);
    if (firing == Firing::kNone) continue;
    const bool missed = firing == Firing::kMissed;
    (missed ? due.missed : due.now).push_back(SnoozeAlarm(snooze, record, missed));
    if (missed) {
      handed_on_[record] = row;
    } else {
      fired.emplace_back(record, row);
    }
  }
  // Deleted before they are shown: a crash in between loses a snooze rather
  // than firing it twice at every start. The earlier failures are retried
  // on the same open table.
  trouble_.clear();
  const std::map<int32_t, Row> retry = failed_.Rows();
  for (const auto& [r, row] : retry) DeleteRow(&table, r, row);
  for (const auto& [r, row] : fired) DeleteRow(&table, r, row);
  CompactWhenEmpty(&table);
  return due;
}

void SnoozeKeeper::Shown(const Alarm& alarm) {
  if (!alarm.snoozed) return;
  const auto it = handed_on_.find(alarm.record);
  if (it == handed_on_.end()) return;
  const Row row = it->second;
  handed_on_.erase(it);
  TableFile table(fs_);
  if (!OpenSnoozeTable(path_, &table)) {
    failed_.RememberUnwritten(alarm.record, row);
    NoteTrouble(table, TableTrouble::kCannotWrite);
    return;
  }
  if (DeleteRow(&table, alarm.record, row)) CompactWhenEmpty(&table);
}

void SnoozeKeeper::RetryDeletes() {
  if (!HasFailedDeletes()) return;
  TableFile table(fs_);
  if (!OpenSnoozeTable(path_, &table)) {
    if (!fs_->Exists(path_)) {
      failed_ = {};  // the table is gone, and the rows with it
      trouble_.clear();
    }
    return;
  }
  trouble_.clear();
  const std::map<int32_t, Row> retry = failed_.Rows();
  for (const auto& [r, row] : retry) DeleteRow(&table, r, row);
  CompactWhenEmpty(&table);
}

std::optional<SystemTime> SnoozeKeeper::NextDue() {
  std::optional<SystemTime> next;
  TableFile table(fs_);
  if (!OpenSnoozeTable(path_, &table)) return next;
  int32_t record = -1;
  for (const uint8_t* data = table.First(&record); data != nullptr; data = table.Next(&record)) {
    if (failed_.FiredBefore(record, CopyRow(data)) || handed_on_.count(record) != 0) continue;
    const Snooze snooze = DecodeSnooze(data);
    if (!next || EarlierThan(snooze.due, *next)) next = snooze.due;
  }
  return next;
}

}  // namespace mindwick
