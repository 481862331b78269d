// Builds small reminder tables on disk for the scheduler and scan tests.
#ifndef MINDWICK_TESTS_REMINDER_TABLE_FIXTURE_H_
#define MINDWICK_TESTS_REMINDER_TABLE_FIXTURE_H_

#include <string>
#include <vector>

#include "platform/local_time.h"
#include "reminders/reminder_row.h"
#include "table/table_file.h"

namespace mindwick {

// An every-day reminder at hour:minute, or another kind when given.
inline ReminderRow Reminder(const std::string& message, int hour, int minute,
                            int frequency = EveryDay, int day = 40, int day_number = 0) {
  ReminderRow r;
  r.frequency = static_cast<int8_t>(frequency);
  r.SetMessage(message);
  r.day = static_cast<int8_t>(day);
  r.hour = static_cast<int8_t>(hour);
  r.minute = static_cast<int8_t>(minute);
  r.day_number = static_cast<int8_t>(day_number);
  return r;
}

// Creates the table with the reminder columns and the rows; true on success.
inline bool MakeReminderTable(const std::string& path, const std::vector<ReminderRow>& rows) {
  TableFile maker;
  if (maker.Create(path, ReminderColumns()) != 0) return false;
  TableFile table(path);
  for (const ReminderRow& row : rows) {
    uint8_t bytes[kReminderRowSize];
    EncodeRow(row, bytes);
    if (table.Append(bytes) != 0) return false;
  }
  return true;
}

inline std::vector<ReminderRow> ReadReminders(const std::string& path) {
  std::vector<ReminderRow> rows;
  TableFile table(path);
  uint8_t bytes[kReminderRowSize];
  for (int32_t i = 0; i < table.RecordCount(); ++i) {
    if (table.Read(i, bytes) == 1) rows.push_back(DecodeRow(bytes));
  }
  return rows;
}

// Wednesday 5 July 2000 at hour:minute.
inline SystemTime Wednesday(int hour, int minute) {
  SystemTime t;
  t.wYear = 2000;
  t.wMonth = 7;
  t.wDay = 5;
  t.wDayOfWeek = 3;
  t.wHour = static_cast<uint16_t>(hour);
  t.wMinute = static_cast<uint16_t>(minute);
  return t;
}

}  // namespace mindwick

#endif  // MINDWICK_TESTS_REMINDER_TABLE_FIXTURE_H_
