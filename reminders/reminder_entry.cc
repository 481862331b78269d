/*
 * Turns what was typed for a reminder into a table row, or into the first rule the entry breaks,
 * worded for the user. The text readers return an empty string on success and otherwise the broken
 * rule, leaving their outputs untouched. BuildReminderRow checks the message, then the fields of
 * the chosen kind, then the time, so that order decides which problem is reported.
 */
#include "reminders/reminder_entry.h"

#include "reminders/reminder_text.h"
#include "table/date_time_math.h"
#include "text/utf8.h"

namespace mindwick {
namespace {

// The Date column's day byte of the kinds without a date (a weekday's is
// this base plus the weekday), as stored rows hold them.
constexpr int kWeekdayDayBase = 32;
// This value and the next lie above 31, so neither can be mistaken for a real day of a month.
constexpr int kEveryDayDay = 40;
constexpr int kEveryWeekdayDay = 41;

bool AllDigits(const std::string& s, size_t from, size_t n) {
  // A range running past the end counts as not digits, so callers need no length check of their
  // own.
  if (from + n > s.size()) return false;
  for (size_t i = from; i < from + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
  }
  return true;
}

// Does no checking: the range must have passed AllDigits first, and be short enough for an int.
int Digits(const std::string& s, size_t from, size_t n) {
  int value = 0;
  for (size_t i = from; i < from + n; ++i) value = value * 10 + (s[i] - '0');
  return value;
}

std::string CheckDate(const CalendarDate& date) {
  // The month is checked first because the length of the month depends on it; 2023-02-29 then
  // fails with a last day of 28.
  if (date.month < 1 || date.month > 12) return "months run from 01 to 12";
  const int last = MonthLength(date.month, date.year);
  if (date.day < 1 || date.day > last) {
    return "days of that month run from 01 to " + std::to_string(last);
  }
  return std::string();
}

}  // namespace

std::string ReadDateText(const std::string& text, CalendarDate* date) {
  // The length test comes first, so the fixed positions 4 and 7 are read only in a text of ten
  // characters.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !AllDigits(text, 0, 4) ||
      !AllDigits(text, 5, 2) || !AllDigits(text, 8, 2)) {
    return "dates are written YYYY-MM-DD";
  }
  const CalendarDate read{Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2)};
  if (read.year < 1) return "years run from 0001 to 9999";
  std::string rule = CheckDate(read);
  if (rule.empty()) *date = read;
  return rule;
}

std::string ReadTimeText(const std::string& text, int* hour, int* minute) {
  const size_t colon = text.find(':');
  // The hour may have one digit but the minute needs two: "9:05" has its colon at 1 and length 4
  // and passes, while "09:5" would need length 5.
  if (colon == std::string::npos || colon < 1 || colon > 2 || text.size() != colon + 3 ||
      !AllDigits(text, 0, colon) || !AllDigits(text, colon + 1, 2)) {
    return "times are written HH:MM";
  }
  const int h = Digits(text, 0, colon);
  const int m = Digits(text, colon + 1, 2);
  if (h > 23) return "hours run from 00 to 23";
  if (m > 59) return "minutes run from 00 to 59";
  *hour = h;
  *minute = m;
  return std::string();
}

// Reads a leading number and ignores what follows it, so "12th" gives 12. Text without a number
// gives 0, which the day-of-month range check rejects.
int ReadDayNumber(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // Digits stop counting once the value reaches 1000000000, so a long text cannot overflow:
    // "12345678901" stops at 1234567890 and is then cut to 1000000000, which fits an int.
    if (value < 1000000000LL) value = value * 10 + (text[i] - '0');
  }
  if (value > 1000000000LL) value = 1000000000LL;
  return static_cast<int>(negative ? -value : value);
}

BuiltReminder BuildReminderRow(const ReminderEntry& entry) {
  BuiltReminder built;
  ReminderRow& row = built.row;
  // Keeps only the first problem; later checks still run but cannot replace it.
  auto fail = [&built](EntryField field, std::string rule) {
    if (!built.problem) built.problem = EntryProblem{field, std::move(rule)};
  };

  const std::string message = CutUtf8(entry.message, static_cast<size_t>(kMaxMessageChars));
  // A shortened message is flagged and not treated as a problem, so the row can still be used.
  built.message_cut = message.size() < entry.message.size();
  row.SetMessage(message);
  if (message.empty()) fail(EntryField::kMessage, "a message is needed");

  switch (entry.kind) {
    case SpecificDate:
    case ByRule: {
      // A rule row keeps its rule's first day in the date columns; the rule
      // itself is the record's (rules/reminder_rule.h).
      row.frequency = static_cast<int8_t>(entry.kind);
      if (!entry.date) {
        fail(EntryField::kDate, "choose a date");
        break;
      }
      const std::string rule = CheckDate(*entry.date);
      if (!rule.empty()) fail(EntryField::kDate, rule);
      row.day = static_cast<int8_t>(entry.date->day);
      row.month = static_cast<int8_t>(entry.date->month);
      row.year = static_cast<int16_t>(entry.date->year);
      break;
    }
    case DayOfMonth: {
      row.frequency = DayOfMonth;
      const int n = ReadDayNumber(entry.day_of_month);
      if (n < 1 || n > 31) fail(EntryField::kDayOfMonth, "days of the month run from 1 to 31");
      row.day_number = static_cast<int8_t>(n);
      row.day = static_cast<int8_t>(n);
      break;
    }
    case DayOfWeek: {
      row.frequency = DayOfWeek;
      const int w = WeekdayFromAbbrev(entry.weekday);
      if (w == -1) fail(EntryField::kWeekday, "weekdays are Mon, Tue, Wed, Thu, Fri, Sat and Sun");
      row.day_number = static_cast<int8_t>(w);
      row.day = static_cast<int8_t>(kWeekdayDayBase + w);
      break;
    }
    case EveryDay:
      row.frequency = EveryDay;
      row.day = kEveryDayDay;
      break;
    case EveryWeekday:
      row.frequency = EveryWeekday;
      row.day = kEveryWeekdayDay;
      break;
    default:
      // A stored row of an unknown kind leaves the form with no kind chosen.
      fail(EntryField::kKind, "choose a kind of reminder");
  }

  int hour = 0;
  int minute = 0;
  const std::string time_rule = ReadTimeText(entry.time, &hour, &minute);
  if (!time_rule.empty()) fail(EntryField::kTime, time_rule);
  // The time is copied only when no check failed, so the row of a failed entry must not be stored.
  if (built.Valid()) {
    row.hour = static_cast<int8_t>(hour);
    row.minute = static_cast<int8_t>(minute);
  }
  return built;
}

}  // namespace mindwick
