#include "reminders/reminder_scan.h"

#include <utility>
#include <vector>

#include "reminders/catch_up.h"
#include "reminders/occurrence_delivery.h"
#include "reminders/reminder_row.h"
#include "reminders/reminder_text.h"

namespace mindwick {
namespace {

// The row as the line of an occurrence shows it: at the occurrence's own
// time of day (a whole day's start-of-day time; a rule kept in another
// zone, its local time on that date).
ReminderRow LineRow(const ReminderRecord& rec, const SystemTime& occurrence) {
  ReminderRow row = rec.row;
  row.hour = static_cast<int8_t>(occurrence.wHour);
  row.minute = static_cast<int8_t>(occurrence.wMinute);
  return row;
}

Alarm MakeAlarm(const ReminderRecord& rec, Firing firing, const SystemTime& moment,
                int32_t record) {
  const ReminderRow row = LineRow(rec, moment);
  Alarm alarm;
  alarm.missed = firing == Firing::kMissed;
  alarm.due_at = moment;
  alarm.when = FormatAlarmLine(row, alarm.due_at);
  alarm.line = alarm.missed ? FormatMissedLine(row, moment) : alarm.when;
  alarm.message = rec.row.Message();
  alarm.record = record;
  alarm.uid = rec.uid;
  alarm.repeat_minutes = rec.rule.repeat_minutes;
  if (rec.delivered && CompareLocalTime(*rec.delivered, moment) == 0) {
    alarm.notify_id = rec.notify_id;
  }
  return alarm;
}

// A warning ahead: its line tells how long remains from now.
Alarm MakeWarningAlarm(const ReminderRecord& rec, const WarningDue& warning, const SystemTime& now,
                       int32_t record) {
  const ReminderRow row = LineRow(rec, warning.occurrence);
  Alarm alarm;
  alarm.warning = true;
  alarm.missed = warning.missed;
  alarm.due_at = warning.warn_at;
  alarm.occurrence = warning.occurrence;
  alarm.when = FormatWarningLine(row, warning.occurrence, now);
  alarm.line = alarm.missed ? MarkMissed(alarm.when) : alarm.when;
  alarm.message = rec.row.Message();
  alarm.record = record;
  alarm.uid = rec.uid;
  return alarm;
}

// The record of a reminder as stored, or, for a row of the old form, as
// its marker and the last pass tell it.
ReminderRecord RecordOf(const uint8_t* data, int size, const ScanOptions& options) {
  ReminderRecord rec = DecodeRecord(data, size);
  if (size < kRecordRowSize) SettleOldRow(&rec, options.now, options.since);
  return rec;
}

bool CatchUpOn(const ScanOptions& options) {
  return options.since && CompareLocalTime(*options.since, options.now) <= 0;
}

std::string AlarmOwner(const Alarm& alarm) {
  return alarm.uid.empty() ? "#" + std::to_string(alarm.record) + " " + alarm.message : alarm.uid;
}

std::string MinuteText(const SystemTime& t) {
  return std::to_string(t.wYear) + "-" + std::to_string(t.wMonth) + "-" + std::to_string(t.wDay) +
         " " + std::to_string(t.wHour) + ":" + std::to_string(t.wMinute);
}

}  // namespace

std::string HandedOnKey(const Alarm& alarm) {
  // A warning's moment may be another occurrence's: they are kept apart.
  return (alarm.warning ? "warning " : "") + AlarmOwner(alarm) + "\n" + MinuteText(alarm.due_at);
}

std::string OccurrenceKey(const Alarm& alarm) {
  return AlarmOwner(alarm) + "\n" + MinuteText(alarm.warning ? alarm.occurrence : alarm.due_at);
}

Delivery DeliveryOf(const Alarm& alarm, Delivery::Kind kind, const SystemTime& at) {
  Delivery d;
  d.kind = kind;
  d.record = alarm.record;
  d.uid = alarm.uid;
  d.occurrence = alarm.due_at;
  d.at = at;
  d.at.wMilliseconds = 0;
  d.warning = alarm.warning;
  return d;
}

bool IsReminderTable(const TableFile& table) {
  return table.IsOpen() &&
         (table.RowSize() == kReminderRowSize || table.RowSize() == kRecordRowSize);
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
  const int size = table->RowSize();
  const int rows = table->Query("", QueryNew);
  if (rows < 0) {
    result.trouble = TroubleOf(*table, TableTrouble::kCannotRead);
    return result;
  }
  const bool catch_up = CatchUpOn(options);
  int32_t record = -1;
  for (const uint8_t* data = rows > 0 ? table->First(&record) : nullptr; data != nullptr;
       data = table->Next(&record)) {
    // Decoded first: the handle's row buffer is reused by Write and Next.
    ReminderRecord rec = RecordOf(data, size, options);
    // The table tool's --since names the gap; the program's last pass does
    // not bound it (an alarm never shown before an exit lies before it).
    const std::optional<SystemTime> gap_start =
        options.handed_on == nullptr ? options.since : std::nullopt;
    const Occurrences found =
        TestOccurrence(rec, options.now, catch_up, gap_start, options.all_day_minutes);
    // The missed one first, in the order the occurrences came.
    std::vector<std::pair<Firing, SystemTime>> firings;
    if (found.missed) firings.emplace_back(Firing::kMissed, *found.missed);
    if (found.due) firings.emplace_back(Firing::kDue, *found.due);
    if (firings.empty() && options.handed_on != nullptr) {
      // Shown in an earlier run and never answered: it comes back.
      if (const std::optional<SystemTime> open = UnansweredOccurrence(rec)) {
        firings.emplace_back(SameDate(*open, options.now) ? Firing::kDue : Firing::kMissed, *open);
      }
    }
    for (const auto& [firing, moment] : firings) {
      Alarm alarm = MakeAlarm(rec, firing, moment, record);
      if (options.handed_on != nullptr) {
        if (!options.handed_on->insert(HandedOnKey(alarm)).second) continue;
      } else if (!options.dry_run) {
        MarkDelivered(&rec, moment);
        MarkAnswered(&rec, moment, options.now);
        if (WriteRecord(table, record, rec) != 0 && !result.trouble.Any()) {
          result.trouble = TroubleOf(*table, TableTrouble::kCannotWrite);
        }
      }
      ++result.fired;
      if (!on_due(std::move(alarm))) return result;
    }
    // A warning ahead of an occurrence still to come.
    if (const std::optional<WarningDue> warning =
            TestWarning(rec, options.now, catch_up, gap_start, options.all_day_minutes)) {
      Alarm alarm = MakeWarningAlarm(rec, *warning, options.now, record);
      if (options.handed_on != nullptr) {
        if (!options.handed_on->insert(HandedOnKey(alarm)).second) continue;
      } else if (!options.dry_run) {
        MarkWarned(&rec, warning->warn_at);
        if (WriteRecord(table, record, rec) != 0 && !result.trouble.Any()) {
          result.trouble = TroubleOf(*table, TableTrouble::kCannotWrite);
        }
      }
      ++result.fired;
      if (!on_due(std::move(alarm))) return result;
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

std::vector<Delivery> ApplyDeliveries(TableFile* table, std::vector<Delivery> deliveries) {
  std::vector<Delivery> failed;
  if (!IsReminderTable(*table)) return deliveries;
  for (Delivery& d : deliveries) {
    ReminderRecord rec;
    int32_t record = d.record;
    bool found = record >= 0 && ReadRecord(table, record, &rec) && rec.uid == d.uid;
    if (!found && !d.uid.empty()) {
      // Moved by a compaction since it was handed on.
      bool walk_failed = false;
      record = FindByUid(table, d.uid, &walk_failed);
      if (walk_failed) {
        failed.push_back(std::move(d));
        continue;
      }
      found = record >= 0 && ReadRecord(table, record, &rec);
    }
    // Deleted since: nothing left to record.
    if (!found) continue;
    if (!IsRecordTable(*table)) SettleOldRow(&rec, d.at, std::nullopt);
    if (d.warning) {
      // A warning keeps only that it was given; its answer is its own.
      if (d.kind != Delivery::kShown) continue;
      MarkWarned(&rec, d.occurrence);
    } else if (d.kind == Delivery::kShown) {
      MarkDelivered(&rec, d.occurrence);
    } else if (d.kind == Delivery::kNotified) {
      if (rec.delivered && CompareLocalTime(*rec.delivered, d.occurrence) == 0) {
        rec.notify_id = d.notify_id;
      }
    } else {
      MarkAnswered(&rec, d.occurrence, d.at);
    }
    if (WriteRecord(table, record, rec) != 0) failed.push_back(std::move(d));
  }
  return failed;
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
