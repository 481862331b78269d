// ScanReminders: one walk over an open reminder table, as the scheduler
// makes it at every pass: every live row in record order is tested with
// IsReminderDue against one local time, and each due row gets its new
// LastDayDone written back to its record (unless dry_run) before its Alarm
// is handed on. Shared by the scheduler thread and `mindwick-table scan`.
// Runs on the caller's thread with the caller's TableFile; takes no lock
// (the caller holds the table).
#ifndef MINDWICK_REMINDERS_REMINDER_SCAN_H_
#define MINDWICK_REMINDERS_REMINDER_SCAN_H_

#include <functional>
#include <string>
#include <vector>

#include "platform/local_time.h"
#include "reminders/reminder_row.h"
#include "table/table_file.h"

namespace mindwick {

// What the UI needs to open one alarm popup.
struct Alarm {
  std::string line;     // FormatAlarmLine, at most 31 characters
  std::string message;  // the whole Message, at most 126 characters
};

// True when the open table's rows have the 138 bytes of a ReminderRow; rows
// of any other size are never decoded (they would be read past their end).
bool IsReminderTable(const TableFile& table);

// Walks the table; on_due returns false to end the walk early (the rows
// after it are left untested and unchanged). Returns the number of due
// rows handed on, or -1 when the table is not open or is no reminder table.
// A failed marker write is not reported: the reminder fires again later.
int ScanReminders(TableFile* table, const SystemTime& now, bool dry_run,
                  const std::function<bool(Alarm)>& on_due);

// Every live row of an open reminder table, in record order. False (rows
// left empty) when the table is no reminder table or its query fails.
bool ReadReminders(TableFile* table, std::vector<ReminderRow>* rows);

}  // namespace mindwick

#endif  // MINDWICK_REMINDERS_REMINDER_SCAN_H_
