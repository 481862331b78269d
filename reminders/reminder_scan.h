// ScanReminders: one walk over an open reminder table, as the scheduler
// makes it at every pass and `mindwick-table scan` makes it once: every live
// reminder in record order is tested against one local time with the rule
// of occurrence_delivery.h (today's occurrence, then, with the catch-up on,
// the latest missed one, then a warning ahead that is due), and each that
// fires is handed on as an Alarm.
// The table tool prints what it hands on, so it records each occurrence as
// delivered and answered at once (unless dry_run); the program records an
// occurrence when its alarm is shown (ApplyDeliveries), and meanwhile keeps
// it in a HandedOn set so that no later pass hands it on again. Shared by
// the scheduler thread and the table tool.
// Runs on the caller's thread with the caller's TableFile; takes no lock
// (the caller holds the table).
#ifndef MINDWICK_REMINDERS_REMINDER_SCAN_H_
#define MINDWICK_REMINDERS_REMINDER_SCAN_H_

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <set>
#include "platform/local_time.h"

#include "reminders/reminder_record.h"
#include "reminders/reminder_row.h"
#include "reminders/settings.h"
#include "reminders/table_trouble.h"
#include "table/table_file.h"

namespace mindwick {

// What the UI needs to open one alarm popup, and where it came from.
struct Alarm {
  Alarm() = default;
  Alarm(std::string alarm_line, std::string alarm_message)
      : line(std::move(alarm_line)), message(std::move(alarm_message)) {}

  std::string line;     // FormatAlarmLine; FormatMissedLine for a missed alarm
  std::string message;  // the whole Message, at most 126 characters
  bool missed = false;
  // A snooze coming back (snooze_keeper.h): record is then the snooze
  // table's, and due_at the snooze's due time.
  bool snoozed = false;
  std::string when;  // the alarm line of the moment it was due, without "Missed: "
  // The reminder it fired from (its record number when handed on, and its
  // identity, which outlives a compaction) and the occurrence: what is
  // recorded when the alarm is shown and answered. For an old-form table
  // the identity is empty and the record number alone names the reminder.
  int32_t record = -1;
  std::string uid;
  SystemTime due_at;
  // The notification that showed this occurrence in an earlier run (0:
  // none); a new notification replaces it.
  uint32_t notify_id = 0;
  // A warning ahead: due_at is the moment the warning was due (what the
  // record's Warned keeps), occurrence the alarm it warns of. Showing it
  // records the warning; answering it answers nothing of the occurrence.
  bool warning = false;
  SystemTime occurrence;
  // Repeat the sound and the notification every this many minutes until the
  // alarm is answered (app/repeat_keeper.h); 0: once.
  int repeat_minutes = 0;
};

// The occurrences the program handed on in this run and has not seen
// answered: an alarm queued, on screen, or waiting for its record to be
// written is not handed on again. Keys from HandedOnKey.
using HandedOn = std::set<std::string>;
std::string HandedOnKey(const Alarm& alarm);
// The occurrence an alarm is of: its own moment, or for a warning ahead the
// occurrence it warns of. A newer alarm of the same key makes an older
// warning ahead stale ("In 15 minutes" once "In 1 minute" or the alarm
// itself is on screen).
std::string OccurrenceKey(const Alarm& alarm);

// What became of an alarm the program handed on, to be written into the
// reminder's record: shown at `at` (delivered; with the notification's id
// once the server gave it), or answered at `at` (dismissed or snoozed).
struct Delivery {
  enum Kind { kShown, kNotified, kAnswered } kind = kShown;
  int32_t record = -1;
  std::string uid;
  SystemTime occurrence;
  SystemTime at;
  uint32_t notify_id = 0;
  // Of a warning ahead: occurrence is the moment the warning was due; only
  // kShown is recorded (in Warned).
  bool warning = false;
};
Delivery DeliveryOf(const Alarm& alarm, Delivery::Kind kind, const SystemTime& at);

struct ScanOptions {
  SystemTime now;
  // The moment of the last completed pass; none (the very first start, or
  // a scan without --since) or one after now (the clock went back) means no
  // catch-up. How far back a missed occurrence may lie is the record's;
  // for the table tool (no handed_on) since names the gap.
  std::optional<SystemTime> since;
  bool dry_run = false;
  // The program's: occurrences in it are not handed on, each handed on is
  // added, and nothing is written. Null (the table tool): each occurrence
  // handed on is recorded at once as delivered and answered.
  HandedOn* handed_on = nullptr;
  // When a whole-day reminder comes: minutes after midnight (the settings'
  // AllDayTime).
  int all_day_minutes = kDefaultAllDayMinutes;
};

struct ScanResult {
  int fired = 0;           // alarms handed on
  bool completed = false;  // every live row was read and tested
  TableTrouble trouble;    // the first thing that failed, or none
};

// True when the open table's rows are reminder records, or the 138 bytes of
// a ReminderRow of the old form; rows of any other size are never decoded
// (they would be read past their end).
bool IsReminderTable(const TableFile& table);

// Walks the table; on_due returns false to end the walk early (the rows
// after it are left untested and unchanged, and the walk is not complete).
// A table that is not open, holds no reminder rows or cannot be read gives
// a kCannotRead trouble and no alarm; a record that cannot be written gives
// a kCannotWrite trouble, and the alarm still fires.
ScanResult ScanReminders(TableFile* table, const ScanOptions& options,
                         const std::function<bool(Alarm)>& on_due);

// Writes the deliveries into the records of their reminders (found by
// identity, wherever a compaction moved them; a reminder deleted since is
// passed over). Returns the deliveries that could not be written, for a
// later try.
std::vector<Delivery> ApplyDeliveries(TableFile* table, std::vector<Delivery> deliveries);

// Every live row of an open reminder table, in record order. False (rows
// left empty) when the table is no reminder table, its query fails or a row
// cannot be read (the table's LastError says why).
bool ReadReminders(TableFile* table, std::vector<ReminderRow>* rows);

}  // namespace mindwick

#endif  // MINDWICK_REMINDERS_REMINDER_SCAN_H_
