// ReminderText: the short English texts that describe a reminder (the list's
// "What day?" and "Time" columns, its image, the weekday box entries and the
// alarm line). Free functions over constant word tables; no state, safe on
// any thread.
#ifndef MINDWICK_REMINDERS_REMINDER_TEXT_H_
#define MINDWICK_REMINDERS_REMINDER_TEXT_H_

#include <string>

#include "platform/local_time.h"
#include "reminders/reminder_row.h"

namespace mindwick {

inline constexpr int kAlarmLineSize = 32;

// 0 and the text written, or -1 and nothing written when out of range.
int WeekdayAbbrev(int weekday, std::string* out);
int MonthAbbrev(int month, std::string* out);
int WeekdayPlural(int weekday, std::string* out);
// 0..6 of the first abbreviation equal to text, ignoring case; -1 if none.
int WeekdayFromAbbrev(const std::string& text);
const char* OrdinalSuffix(int day);

std::string DescribeWhen(const ReminderRow& row);        // "" for a kind outside 1..5
std::string FormatReminderTime(const ReminderRow& row);  // "9:30 AM"
std::string FormatAlarmLine(const ReminderRow& row, const SystemTime& now);
int ReminderListIcon(const ReminderRow& row);  // 0 green, 1 red, 2 blue

}  // namespace mindwick

#endif  // MINDWICK_REMINDERS_REMINDER_TEXT_H_
