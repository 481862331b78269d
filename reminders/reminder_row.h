// ReminderRow: the 138 bytes of record data of one reminder, decoded into
// fields by offset and encoded back the same way, and the day rule of the
// five kinds. Whether an occurrence fires is the record's to say
// (occurrence_delivery.h). Plain values and pure functions: safe on any
// thread.
//
//   | offset | width | column      | type     |
//   |      0 |     1 | Frequency   | ColChar  |
//   |      1 |   128 | Message     | ColString (at most 126 characters stored) |
//   |    129 |     4 | Date        | ColDate  (day, month, year int16)         |
//   |    133 |     3 | Time        | ColTime  (second, minute, hour)           |
//   |    136 |     1 | DayNumber   | ColChar  |
//   |    137 |     1 | LastDayDone | ColChar  |
#ifndef MINDWICK_REMINDERS_REMINDER_ROW_H_
#define MINDWICK_REMINDERS_REMINDER_ROW_H_

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/local_time.h"
#include "table/table_file.h"

namespace mindwick {

enum FrequencyKind : int8_t {
  SpecificDate = 1,
  DayOfMonth = 2,
  DayOfWeek = 3,
  EveryDay = 4,
  EveryWeekday = 5,
  // Past the five kinds: the reminder follows the RFC 5545 rule of its
  // record (reminder_record.h), from its Date on.
  ByRule = 6,
};

inline constexpr int kReminderRowSize = 138;
inline constexpr int kMessageWidth = 128;
inline constexpr int kMaxMessageChars = 126;

struct ReminderRow {
  int8_t frequency = 0;
  std::array<char, kMessageWidth> message{};  // NUL-terminated
  int8_t day = 0;                             // Date: day byte
  int8_t month = 0;                           // Date: month byte
  int16_t year = 0;                           // Date: year
  int8_t second = 0;                          // Time
  int8_t minute = 0;
  int8_t hour = 0;
  int8_t day_number = 0;
  int8_t last_day_done = 0;

  std::string Message() const;               // up to the first NUL
  void SetMessage(const std::string& text);  // cut to 126 characters, NUL-padded
};

void EncodeRow(const ReminderRow& row, uint8_t out[kReminderRowSize]);
ReminderRow DecodeRow(const uint8_t in[kReminderRowSize]);

// The six columns of the reminder table, in order.
std::vector<ColumnDef> ReminderColumns();

// The day rule alone: true when the row's kind admits the date of `day`
// (its year, month, day and weekday; the time of day is not looked at).
bool DayRuleHolds(const ReminderRow& row, const SystemTime& day);
// The LastDayDone marker a firing on `day` stores: its month for a
// day-of-month row, its day of the month for every other kind.
int8_t MarkerFor(const ReminderRow& row, const SystemTime& day);

}  // namespace mindwick

#endif  // MINDWICK_REMINDERS_REMINDER_ROW_H_
