#include "reminders/reminder_text.h"

#include <cstdio>
#include <string_view>

namespace mindwick {
namespace {

constexpr const char* kWeekdayAbbrevs[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kWeekdayPlurals[7] = {"Sundays",   "Mondays", "Tuesdays", "Wednesdays",
                                            "Thursdays", "Fridays", "Saturdays"};
// Index 0 is no month.
constexpr const char* kMonthAbbrevs[13] = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// An empty name for a number outside the table, so a damaged row shows a
// gap rather than stale text.
std::string NameOr(int (*lookup)(int, std::string*), int n) {
  std::string s;
  return lookup(n, &s) == 0 ? s : std::string();
}

}  // namespace

int WeekdayAbbrev(int weekday, std::string* out) {
  if (weekday < 0 || weekday > 6) return -1;
  *out = kWeekdayAbbrevs[weekday];
  return 0;
}

int MonthAbbrev(int month, std::string* out) {
  if (month < 1 || month > 12) return -1;
  *out = kMonthAbbrevs[month];
  return 0;
}

int WeekdayPlural(int weekday, std::string* out) {
  if (weekday < 0 || weekday > 6) return -1;
  *out = kWeekdayPlurals[weekday];
  return 0;
}

int WeekdayFromAbbrev(const std::string& text) {
  for (int i = 0; i < 7; ++i) {
    if (EqualNoCase(text, kWeekdayAbbrevs[i])) return i;
  }
  return -1;
}

const char* OrdinalSuffix(int day) {
  switch (day) {
    case 1:
    case 21:
    case 31:
      return "st";
    case 2:
    case 22:
      return "nd";
    case 3:
    case 23:
      return "rd";
    default:
      return "th";
  }
}

std::string DescribeWhen(const ReminderRow& row) {
  char buf[64];
  switch (row.frequency) {
    case EveryDay:
      return "Everyday";
    case EveryWeekday:
      return "Weekdays";
    case DayOfMonth:
      // The day byte of Date repeats DayNumber, so the suffix follows the
      // number shown.
      std::snprintf(buf, sizeof buf, "Every %d%s", row.day_number, OrdinalSuffix(row.day));
      return buf;
    case DayOfWeek:
      return NameOr(WeekdayPlural, row.day_number);
    case SpecificDate:
      std::snprintf(buf, sizeof buf, "%s %d%s, %d", NameOr(MonthAbbrev, row.month).c_str(), row.day,
                    OrdinalSuffix(row.day), row.year);
      return buf;
    default:
      return std::string();
  }
}

std::string FormatReminderTime(const ReminderRow& row) {
  int hour = row.hour;
  const char* word = "AM";
  if (hour >= 12) {
    word = "PM";
    hour -= 12;
  }
  if (hour == 0) hour = 12;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d:%02d %s", hour, row.minute, word);
  return buf;
}

std::string FormatAlarmLine(const ReminderRow& row, const SystemTime& now) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s  %s %d, %d %s", NameOr(WeekdayAbbrev, now.wDayOfWeek).c_str(),
                NameOr(MonthAbbrev, now.wMonth).c_str(), now.wDay, now.wYear,
                FormatReminderTime(row).c_str());
  return buf;
}

int ReminderListIcon(const ReminderRow& row) {
  if (row.frequency == SpecificDate) return row.last_day_done != 0 ? 1 : 0;
  return 2;
}

}  // namespace mindwick
