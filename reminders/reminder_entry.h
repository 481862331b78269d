// ReminderEntry: a reminder as a person gives it (its message, its kind, the
// date, day of the month or weekday the kind needs, and its time of day), and
// BuildReminderRow, the one place that checks such an entry and turns it into
// the ReminderRow that is stored. The edit form and `mindwick-table add` both
// build their rows here, so a reminder saved by either is the same bytes. A
// problem names the field and, in a few words, the rule it broke. Pure
// functions; safe on any thread.
#ifndef MINDWICK_REMINDERS_REMINDER_ENTRY_H_
#define MINDWICK_REMINDERS_REMINDER_ENTRY_H_

#include <optional>
#include <string>

#include "reminders/reminder_row.h"

namespace mindwick {

// What the form shows for an invalid entry; the table tool prints it on one
// line before the rule that was broken.
inline constexpr const char* kInvalidDataText =
    "Invalid data! Please make sure all\nfields are filled in correctly";

struct CalendarDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
};

struct ReminderEntry {
  std::string message;  // UTF-8
  int kind = 0;         // a FrequencyKind; anything else is no kind
  // SpecificDate's date, or a ByRule row's first day; nothing when none is chosen.
  std::optional<CalendarDate> date;
  std::string day_of_month;  // DayOfMonth, as typed
  std::string weekday;       // DayOfWeek: "Mon".."Sun", any case
  std::string time;          // "HH:MM" or "H:MM"
};

enum class EntryField { kMessage, kKind, kDate, kDayOfMonth, kWeekday, kTime };

struct EntryProblem {
  EntryField field;
  std::string rule;  // "hours run from 00 to 23"
};

struct BuiltReminder {
  // Every byte zeroed first, so LastDayDone is 0. An invalid entry still
  // fills what it can, as the form compares what it read with what it last
  // read.
  ReminderRow row;
  std::optional<EntryProblem> problem;  // the first rule broken; nothing when valid
  bool message_cut = false;             // the message was longer than the row holds
  bool Valid() const { return !problem.has_value(); }
};

// The message is cut to kMaxMessageChars bytes at a character boundary.
BuiltReminder BuildReminderRow(const ReminderEntry& entry);

// "YYYY-MM-DD", years 0001..9999, a real date. Returns "" and sets *date, or
// the rule the text breaks.
std::string ReadDateText(const std::string& text, CalendarDate* date);
// "HH:MM" or "H:MM", 00:00..23:59. Returns "" and sets the parts, or the rule
// the text breaks.
std::string ReadTimeText(const std::string& text, int* hour, int* minute);
// The day number as the C library's decimal conversion reads it: leading
// white space, an optional sign, then the digits up to the first other
// character; no digits give 0. Saturates instead of overflowing.
int ReadDayNumber(const std::string& text);

}  // namespace mindwick

#endif  // MINDWICK_REMINDERS_REMINDER_ENTRY_H_
