#include "reminders/reminder_scan.h"

#include <cstring>
#include <utility>

#include "reminders/catch_up.h"
#include "reminders/reminder_row.h"
#include "reminders/reminder_text.h"

namespace mindwick {
namespace {

Alarm MakeAlarm(const ReminderRow& row, Firing firing, const SystemTime& now,
                const SystemTime& missed_at, int32_t record, int8_t marker_before) {
  Alarm alarm;
  alarm.missed = firing == Firing::kMissed;
  alarm.due_at = alarm.missed ? missed_at : now;
  alarm.due_at.wHour = static_cast<uint16_t>(row.hour);
  alarm.due_at.wMinute = static_cast<uint16_t>(row.minute);
  alarm.due_at.wSecond = 0;
  alarm.due_at.wMilliseconds = 0;
  alarm.when = FormatAlarmLine(row, alarm.due_at);
  alarm.line = alarm.missed ? FormatMissedLine(row, missed_at) : alarm.when;
  alarm.message = row.Message();
  alarm.record = record;
  alarm.marker_before = marker_before;
  alarm.marker_after = row.last_day_done;
  return alarm;
}

}  // namespace

bool IsReminderTable(const TableFile& table) {
  return table.IsOpen() && table.RowSize() == kReminderRowSize;
}

ScanResult ScanReminders(TableFile* table, const ScanOptions& options,
                         const std::function<bool(Alarm)>& on_due) {
  ScanResult result;
  if (!table->IsOpen()) {
    result.trouble = TroubleOf(*table, TableTrouble::kCannotRead);
    return result;
  }
  if (!IsReminderTable(*table)) {
    result.trouble.kind = TableTrouble::kCannotRead;
    result.trouble.not_reminders = true;
    return result;
  }
  const int rows = table->Query("", QueryNew);
  if (rows < 0) {
    result.trouble = TroubleOf(*table, TableTrouble::kCannotRead);
    return result;
  }
  int32_t record = -1;
  for (const uint8_t* data = rows > 0 ? table->First(&record) : nullptr; data != nullptr;
       data = table->Next(&record)) {
    // Copy first: the handle's row buffer is reused by Update and Next.
    FiredMemory::RowBytes bytes;
    std::memcpy(bytes.data(), data, kReminderRowSize);
    ReminderRow row = DecodeRow(bytes.data());
    const int8_t marker_before = row.last_day_done;
    SystemTime missed_at;
    const Firing firing = TestReminder(&row, options.now, options.since, &missed_at);
    if (firing == Firing::kNone) continue;
    if (!options.dry_run) {
      // Only the marker byte changes; every other byte is written back as read.
      EncodeRow(row, bytes.data());
      const bool fired_before =
          options.memory != nullptr && options.memory->FiredBefore(record, bytes);
      if (table->Update(bytes.data()) == 0) {
        if (options.memory != nullptr) options.memory->Forget(record);
      } else {
        if (!result.trouble.Any()) result.trouble = TroubleOf(*table, TableTrouble::kCannotWrite);
        if (options.memory != nullptr) options.memory->RememberUnwritten(record, bytes);
      }
      // Its alarm went off in an earlier pass; only the marker was missing.
      if (fired_before) continue;
    }
    ++result.fired;
    if (!on_due(MakeAlarm(row, firing, options.now, missed_at, record, marker_before))) {
      return result;
    }
  }
  // The walk also ends, short of the result set's end, when a row cannot be read.
  if (rows > 0 && !table->WalkReachedEnd()) {
    result.trouble = TroubleOf(*table, TableTrouble::kCannotRead);
    return result;
  }
  result.completed = true;
  return result;
}

int PutMarkersBack(TableFile* table, const std::vector<Alarm>& alarms) {
  if (!IsReminderTable(*table)) return -1;
  int put_back = 0;
  for (const Alarm& alarm : alarms) {
    uint8_t bytes[kReminderRowSize];
    if (alarm.record < 0 || table->Read(alarm.record, bytes) != 1) continue;
    ReminderRow row = DecodeRow(bytes);
    // A row changed since (edited, deleted, or fired again) is left alone.
    if (row.last_day_done != alarm.marker_after || row.Message() != alarm.message) continue;
    row.last_day_done = alarm.marker_before;
    EncodeRow(row, bytes);
    if (table->Write(alarm.record, bytes) != 0) return -1;
    ++put_back;
  }
  return put_back;
}

bool ReadReminders(TableFile* table, std::vector<ReminderRow>* rows) {
  rows->clear();
  if (!IsReminderTable(*table) || table->Query("", QueryNew) < 0) return false;
  for (const uint8_t* data = table->First(); data != nullptr; data = table->Next()) {
    rows->push_back(DecodeRow(data));
  }
  // A row that cannot be read ends the walk early: part of the table is not
  // the table.
  if (!table->WalkReachedEnd()) {
    rows->clear();
    return false;
  }
  return true;
}

}  // namespace mindwick
