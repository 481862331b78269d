// ScanReminders: one walk over an open reminder table, as the scheduler
// makes it at every pass and `mindwick-table scan` makes it once: every live
// row in record order is tested against one local time with TestReminder
// (the ordinary due test, then the catch-up for the gap since the last
// completed pass, see catch_up.h), and each row that fires gets its new
// LastDayDone written back to its record (unless dry_run) before its Alarm
// is handed on. Shared by the scheduler thread and the table tool.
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

#include "platform/local_time.h"
#include "reminders/fired_memory.h"
#include "reminders/reminder_row.h"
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
  // The row it fired from, its marker before and after, and the moment it
  // was due: an alarm that was never shown gives its marker back.
  int32_t record = -1;
  int8_t marker_before = 0;
  int8_t marker_after = 0;
  SystemTime due_at;
};

struct ScanOptions {
  SystemTime now;
  // The moment of the last completed pass; none (the very first start, or
  // a scan without --since) means no catch-up.
  std::optional<SystemTime> since;
  bool dry_run = false;
  // Rows fired earlier in this run whose marker could not be written; they
  // do not fire again (the write is tried again instead). May be null.
  FiredMemory* memory = nullptr;
};

struct ScanResult {
  int fired = 0;           // alarms handed on
  bool completed = false;  // every live row was read and tested
  TableTrouble trouble;    // the first thing that failed, or none
};

// True when the open table's rows have the 138 bytes of a ReminderRow; rows
// of any other size are never decoded (they would be read past their end).
bool IsReminderTable(const TableFile& table);

// Walks the table; on_due returns false to end the walk early (the rows
// after it are left untested and unchanged, and the walk is not complete).
// A table that is not open, holds no reminder rows or cannot be read gives
// a kCannotRead trouble and no alarm; a marker that cannot be written gives
// a kCannotWrite trouble, the alarm still fires, and the row is kept in
// options.memory so that it does not fire again.
ScanResult ScanReminders(TableFile* table, const ScanOptions& options,
                         const std::function<bool(Alarm)>& on_due);

// Gives each alarm's row its marker from before the alarm back, where the
// row still holds the alarm's marker and message. Returns how many rows
// were put back, or -1 when a write failed.
int PutMarkersBack(TableFile* table, const std::vector<Alarm>& alarms);

// Every live row of an open reminder table, in record order. False (rows
// left empty) when the table is no reminder table, its query fails or a row
// cannot be read (the table's LastError says why).
bool ReadReminders(TableFile* table, std::vector<ReminderRow>* rows);

}  // namespace mindwick

#endif  // MINDWICK_REMINDERS_REMINDER_SCAN_H_
