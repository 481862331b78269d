// Builds reminder rows and small reminder tables on disk for the tests.
#ifndef MINDWICK_TESTS_REMINDER_TABLE_FIXTURE_H_
#define MINDWICK_TESTS_REMINDER_TABLE_FIXTURE_H_

#include <string>
#include <vector>

#include "platform/local_time.h"
#include "reminders/reminder_record.h"
#include "reminders/reminder_row.h"
#include "table/table_file.h"

namespace mindwick {

// A row with every field given; LastDayDone 0 unless given.
inline ReminderRow MakeRow(int frequency, const std::string& message, int day, int month, int year,
                           int hour, int minute, int day_number = 0, int last_day_done = 0) {
  ReminderRow row;
  row.frequency = static_cast<int8_t>(frequency);
  row.SetMessage(message);
  row.day = static_cast<int8_t>(day);
  row.month = static_cast<int8_t>(month);
  row.year = static_cast<int16_t>(year);
  row.hour = static_cast<int8_t>(hour);
  row.minute = static_cast<int8_t>(minute);
  row.day_number = static_cast<int8_t>(day_number);
  row.last_day_done = static_cast<int8_t>(last_day_done);
  return row;
}

// An every-day reminder at hour:minute, or another kind when given.
inline ReminderRow Reminder(const std::string& message, int hour, int minute,
                            int frequency = EveryDay, int day = 40, int day_number = 0) {
  return MakeRow(frequency, message, day, 0, 0, hour, minute, day_number);
}

// Creates a table of the old form (the six reminder columns only) with the
// rows, as an earlier version left it; true on success. The program moves it
// to the record form at its first pass, as it does a user's table.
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

// Creates a table of the record form with the records; true on success.
inline bool MakeRecordTable(const std::string& path, const std::vector<ReminderRecord>& records) {
  TableFile maker;
  if (maker.Create(path, RecordColumns()) != 0) return false;
  TableFile table(path);
  for (const ReminderRecord& rec : records) {
    if (AppendRecord(&table, rec) != 0) return false;
  }
  return true;
}

// The live records of a table of either form, in record order.
inline std::vector<ReminderRecord> ReadRecords(const std::string& path) {
  std::vector<ReminderRecord> records;
  TableFile table(path);
  for (int32_t i = 0; i < table.RecordCount(); ++i) {
    ReminderRecord rec;
    if (ReadRecord(&table, i, &rec)) records.push_back(rec);
  }
  return records;
}

inline std::vector<ReminderRow> ReadReminders(const std::string& path) {
  std::vector<ReminderRow> rows;
  for (const ReminderRecord& rec : ReadRecords(path)) rows.push_back(rec.row);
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
