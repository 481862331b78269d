// ReminderText: the short texts that describe a reminder (the list's "What
// day?" and "Time" columns, its image, the weekday box entries and the
// alarm line). Each text is built from a whole pattern with numbered
// placeholders out of a ReminderWords table, so a translation can reorder
// the parts; the English table is built in, and the Qt program installs the
// table of the user's language at start. The English lookups (WeekdayAbbrev
// and the like) stay English for the table tool and its scripts.
//
// Threads: the functions are pure over the table they are given. The table
// in use is published through an atomic pointer: SetReminderWords is called
// on the UI thread before the scheduler thread starts, with a table that
// lives until the program ends; any thread may read it afterwards.
#ifndef MINDWICK_REMINDERS_REMINDER_TEXT_H_
#define MINDWICK_REMINDERS_REMINDER_TEXT_H_

#include <array>
#include <functional>
#include <initializer_list>
#include <string>

#include "platform/local_time.h"
#include "reminders/reminder_row.h"
#include "rules/rule_words.h"
#include "text/fill_pattern.h"

namespace mindwick {

inline constexpr int kAlarmLineSize = 32;

// The words and patterns of the description texts. In a pattern, %1..%9
// stand for the parts named beside it, and "%%" for a percent sign.
struct ReminderWords {
  std::array<std::string, 7> weekday_abbrevs;  // Sunday first: "Sun"
  std::array<std::string, 7> weekday_plurals;  // "Sundays"
  std::array<std::string, 13> month_abbrevs;   // index 0 is no month: ""
  // A day of the month with its ordinal ending, "%1st", chosen by the day
  // 1..31; index 0 serves every other day. %1 is the number.
  std::array<std::string, 32> ordinals;
  std::string every_day;     // "Everyday"
  std::string weekdays;      // "Weekdays"
  std::string day_of_month;  // "Every %1": the ordinal
  std::string date;          // "%1 %2, %3": month, ordinal day, year
  // "%1:%2 %3": %1 the hour on a 12-hour clock, %2 the minutes in two
  // digits, %3 the am/pm word, %4 the hour on a 24-hour clock, %5 that hour
  // in two digits.
  std::string time;
  std::string am;  // "AM"
  std::string pm;  // "PM"
  // "%1  %2 %3, %4 %5": weekday, month, day number, year, time of day.
  std::string alarm_line;
  std::string missed_line;   // "Missed: %1": the alarm line of the day it was due
  std::string snoozed_line;  // "(snoozed) %1": the alarm line of a snoozed alarm
  // The line of a warning ahead, by the time left until its occurrence:
  // "In 1 minute: %1", "In %1 minutes: %2", "In 1 hour: %1", "In %1 hours:
  // %2" (the count, then the occurrence's alarm line), and, a day or more
  // ahead, "Due %1" (the occurrence's alarm line: its day and time).
  std::string in_one_minute;
  std::string in_minutes;
  std::string in_one_hour;
  std::string in_hours;
  std::string due_on;
  // The tray's trouble text: "Mindwick cannot read %1: %2" (and "write"),
  // %1 the table's file name, %2 why.
  std::string cannot_read;
  std::string cannot_write;
  std::string no_reminder_rows;  // a why: "it holds no reminder rows"
  // a why for a file that opens but is no table: "the file is damaged;
  // mindwick-table info %1 says what is wrong", %1 the file name
  std::string damaged;
  std::string not_snooze_table;  // a why: "it is no snooze table"
  // A why: the table engine's message for its error code, ErrorText in
  // English. The program fills it with the messages of the user's language,
  // looked up beforehand, so any thread may call it.
  std::function<std::string(int)> table_error;
  // A rule in words (DescribeRule), in the same language.
  RuleWords rule;
};

const ReminderWords& EnglishReminderWords();
// The table in use: English until SetReminderWords; null restores English.
const ReminderWords& CurrentReminderWords();
void SetReminderWords(const ReminderWords* words);

// 0 and the English text written, or -1 and nothing written when out of range.
int WeekdayAbbrev(int weekday, std::string* out);
int MonthAbbrev(int month, std::string* out);
int WeekdayPlural(int weekday, std::string* out);
// 0..6 of the first English abbreviation equal to text, ignoring case; -1 if none.
int WeekdayFromAbbrev(const std::string& text);
const char* OrdinalSuffix(int day);

// "" for a kind outside 1..5.
std::string DescribeWhen(const ReminderRow& row,
                         const ReminderWords& words = CurrentReminderWords());
// "9:30 AM"
std::string FormatReminderTime(const ReminderRow& row,
                               const ReminderWords& words = CurrentReminderWords());
// The list's "What day?" and "Time" of a reminder with its rule: a row of
// the kind ByRule tells its rule in words (DescribeRule from the row's Date
// as its first day), and a whole-day reminder shows no time. A reminder of
// the five kinds gives the texts above.
std::string DescribeWhen(const ReminderRow& row, const ReminderRule& rule,
                         const ReminderWords& words = CurrentReminderWords());
std::string FormatReminderTime(const ReminderRow& row, const ReminderRule& rule,
                               const ReminderWords& words = CurrentReminderWords());
std::string FormatAlarmLine(const ReminderRow& row, const SystemTime& now,
                            const ReminderWords& words = CurrentReminderWords());
// The alarm line of a missed alarm: the alarm line of the day it was due in
// the missed pattern, e.g. "Missed: Sun  Dec 13, 2026 11:59 PM".
std::string FormatMissedLine(const ReminderRow& row, const SystemTime& due,
                             const ReminderWords& words = CurrentReminderWords());
// The line of a warning ahead at `now` for the occurrence due at
// `occurrence`: minutes left (rounded up) under an hour or when they are
// no whole hours, hours when they are, the day and time a day or more
// ahead. `row` gives the time of day as the alarm line shows it.
std::string FormatWarningLine(const ReminderRow& row, const SystemTime& occurrence,
                              const SystemTime& now,
                              const ReminderWords& words = CurrentReminderWords());
// Any alarm line with the missed mark in front, and without it (a line
// without the mark comes back unchanged).
std::string MarkMissed(const std::string& line);
std::string UnmarkMissed(const std::string& line);
// What the pattern's %1 stands for in text made from it, e.g. "x" of
// "Missed: x" for "Missed: %1"; text not made from the pattern comes back
// unchanged.
std::string UnwrapPattern(const std::string& pattern, const std::string& text);
int ReminderListIcon(const ReminderRow& row);  // 0 green, 1 red, 2 blue

}  // namespace mindwick

#endif  // MINDWICK_REMINDERS_REMINDER_TEXT_H_
