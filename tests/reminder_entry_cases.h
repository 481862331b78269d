// One table of reminder entries, each with the row it must store or none
// when it must be refused. The edit form's test and the `mindwick-table add`
// test both run every case, so the two ways of adding a reminder cannot
// drift apart. Only what both can enter is here: a date picked or not, the
// weekday box's items, times the time control can show.
#ifndef MINDWICK_TESTS_REMINDER_ENTRY_CASES_H_
#define MINDWICK_TESTS_REMINDER_ENTRY_CASES_H_

#include <optional>
#include <string>
#include <vector>

#include "reminders/reminder_row.h"
#include "tests/reminder_table_fixture.h"

namespace mindwick {

struct EntryCase {
  const char* name;
  std::string message;
  int kind;           // a FrequencyKind
  std::string value;  // "YYYY-MM-DD" ("" for no date), the day number text, or the weekday
  int hour, minute;
  std::optional<ReminderRow> stored;  // nothing: refused
};

// The fields in the order the cases read best: the day fields, then the time.
inline ReminderRow StoredRow(int kind, const std::string& message, int day, int month, int year,
                             int day_number, int hour, int minute) {
  return MakeRow(kind, message, day, month, year, hour, minute, day_number);
}

inline std::vector<uint8_t> RowBytes(const ReminderRow& row) {
  uint8_t bytes[kReminderRowSize];
  EncodeRow(row, bytes);
  return std::vector<uint8_t>(bytes, bytes + kReminderRowSize);
}

inline std::vector<EntryCase> EntryCases() {
  std::string x_then_euros = "x";
  for (int i = 0; i < 42; ++i) x_then_euros += "\xE2\x82\xAC";  // 127 bytes
  std::string x_then_fewer = "x";
  for (int i = 0; i < 41; ++i) x_then_fewer += "\xE2\x82\xAC";  // 124 bytes: no split euro
  return {
      {"date", "Tax", SpecificDate, "2001-03-03", 9, 0,
       StoredRow(SpecificDate, "Tax", 3, 3, 2001, 0, 9, 0)},
      {"leap day", "Leap", SpecificDate, "2000-02-29", 23, 59,
       StoredRow(SpecificDate, "Leap", 29, 2, 2000, 0, 23, 59)},
      {"no date chosen", "Tax", SpecificDate, "", 9, 0, std::nullopt},
      {"day of month", "Rent", DayOfMonth, "22", 8, 5,
       StoredRow(DayOfMonth, "Rent", 22, 0, 0, 22, 8, 5)},
      {"day of month, C library reading", "d", DayOfMonth, " 7th", 7, 45,
       StoredRow(DayOfMonth, "d", 7, 0, 0, 7, 7, 45)},
      {"day of month, sign", "d", DayOfMonth, "+1", 7, 45,
       StoredRow(DayOfMonth, "d", 1, 0, 0, 1, 7, 45)},
      {"day of month 0", "m", DayOfMonth, "0", 9, 0, std::nullopt},
      {"day of month 32", "m", DayOfMonth, "32", 9, 0, std::nullopt},
      {"day of month -5", "m", DayOfMonth, "-5", 9, 0, std::nullopt},
      {"day of month x7", "m", DayOfMonth, "x7", 9, 0, std::nullopt},
      {"day of month empty", "m", DayOfMonth, "", 9, 0, std::nullopt},
      {"day of month 257", "m", DayOfMonth, "257", 9, 0, std::nullopt},
      {"weekday", "Bins", DayOfWeek, "Thu", 19, 30,
       StoredRow(DayOfWeek, "Bins", 36, 0, 0, 4, 19, 30)},
      {"Sunday is 0", "Church", DayOfWeek, "Sun", 7, 45,
       StoredRow(DayOfWeek, "Church", 32, 0, 0, 0, 7, 45)},
      {"blank weekday", "m", DayOfWeek, " ", 9, 0, std::nullopt},
      {"every day", "Pills", EveryDay, "", 0, 0, StoredRow(EveryDay, "Pills", 40, 0, 0, 0, 0, 0)},
      {"every weekday", "Stand-up", EveryWeekday, "", 12, 59,
       StoredRow(EveryWeekday, "Stand-up", 41, 0, 0, 0, 12, 59)},
      {"empty message", "", EveryDay, "", 9, 0, std::nullopt},
      {"long message cut at 126 bytes", std::string(130, 'x'), EveryDay, "", 9, 0,
       StoredRow(EveryDay, std::string(126, 'x'), 40, 0, 0, 0, 9, 0)},
      {"UTF-8 message cut before a split character", x_then_euros, EveryDay, "", 9, 0,
       StoredRow(EveryDay, x_then_fewer, 40, 0, 0, 0, 9, 0)},
  };
}

}  // namespace mindwick

#endif  // MINDWICK_TESTS_REMINDER_ENTRY_CASES_H_
