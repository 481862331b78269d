/*
 * Turns a reminder row, its rule and a moment into short display texts by filling whole patterns
 * with parts formatted beforehand, which leaves word order to the words table. The Describe and
 * Format functions take that table as an argument, while MarkMissed and UnmarkMissed read the
 * shared pointer, which falls back to an English table built on first use. Smaller texts nest in
 * larger ones: a time goes into an alarm line, and that line into a missed or warning line.
 */
#include "reminders/reminder_text.h"

#include <atomic>
#include <string_view>

#include "reminders/catch_up.h"
#include "table/table_file.h"
#include "text/ascii_case.h"
#include "text/english_names.h"

namespace mindwick {
namespace {

// Null stands for the English table. The pointer owns nothing; its release store and acquire load
// make a table filled before SetReminderWords visible whole to the thread that reads it.
std::atomic<const ReminderWords*> g_words{nullptr};

// An empty name for a number outside the table, so a damaged row shows a
// gap rather than stale text.
template <size_t N>
std::string NameOr(const std::array<std::string, N>& names, int n) {
  return n >= 0 && static_cast<size_t>(n) < N ? names[static_cast<size_t>(n)] : std::string();
}

// The number with the ending the day asks for. The day byte of Date repeats
// DayNumber, so the ending follows the number shown.
std::string Ordinal(const ReminderWords& words, int number, int day) {
  // A day outside 1..31 takes entry 0 instead of indexing past the array, so a damaged 45 still
  // reads "45th" in English.
  const std::string& pattern = words.ordinals[day >= 1 && day <= 31 ? day : 0];
  return FillPattern(pattern, {std::to_string(number)});
}

std::string TwoDigits(int n) {
  std::string s = std::to_string(n);
  return s.size() < 2 ? "0" + s : s;
}

ReminderWords MakeEnglishWords() {
  ReminderWords w;
  for (int i = 0; i < 7; ++i) {
    w.weekday_abbrevs[i] = kWeekdayAbbrevs[i];
    w.weekday_plurals[i] = kWeekdayPlurals[i];
  }
  for (int i = 0; i < 13; ++i) w.month_abbrevs[i] = kMonthAbbrevs[i];
  // The suffix is fixed into each pattern here: entry 21 becomes "%1st" and entry 0 "%1th".
  for (int i = 0; i < 32; ++i) w.ordinals[i] = std::string("%1") + OrdinalSuffix(i);
  w.every_day = "Everyday";
  w.weekdays = "Weekdays";
  w.day_of_month = "Every %1";
  w.date = "%1 %2, %3";
  w.time = "%1:%2 %3";
  w.am = "AM";
  w.pm = "PM";
  w.alarm_line = "%1  %2 %3, %4 %5";
  w.missed_line = "Missed: %1";
  w.snoozed_line = "(snoozed) %1";
  w.in_one_minute = "In 1 minute: %1";
  w.in_minutes = "In %1 minutes: %2";
  w.in_one_hour = "In 1 hour: %1";
  w.in_hours = "In %1 hours: %2";
  w.due_on = "Due %1";
  w.cannot_read = "Mindwick cannot read %1: %2";
  w.cannot_write = "Mindwick cannot write %1: %2";
  w.no_reminder_rows = "it holds no reminder rows";
  w.damaged = "the file is damaged; mindwick-table info %1 says what is wrong";
  w.not_snooze_table = "it is no snooze table";
  w.table_error = [](int code) { return std::string(ErrorText(code)); };
  w.rule = EnglishRuleWords();
  return w;
}

}  // namespace

const ReminderWords& EnglishReminderWords() {
  static const ReminderWords words = MakeEnglishWords();
  return words;
}

const ReminderWords& CurrentReminderWords() {
  const ReminderWords* words = g_words.load(std::memory_order_acquire);
  return words != nullptr ? *words : EnglishReminderWords();
}

void SetReminderWords(const ReminderWords* words) {
  g_words.store(words, std::memory_order_release);
}

int WeekdayAbbrev(int weekday, std::string* out) {
  if (weekday < 0 || weekday > 6) return -1;
  *out = kWeekdayAbbrevs[weekday];
  return 0;
}

// Month 0 is refused although the array has an entry for it, because that entry names no month.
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
    if (EqualFolded(text, kWeekdayAbbrevs[i])) return i;
  }
  return -1;
}

// 11, 12 and 13 fall to the default, which gives "11th" where the last digit alone would give
// "11st".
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

std::string DescribeWhen(const ReminderRow& row, const ReminderWords& words) {
  switch (row.frequency) {
    case EveryDay:
      return words.every_day;
    case EveryWeekday:
      return words.weekdays;
    case DayOfMonth:
      return FillPattern(words.day_of_month, {Ordinal(words, row.day_number, row.day)});
    case DayOfWeek:
      return NameOr(words.weekday_plurals, row.day_number);
    case SpecificDate:
      // Month 0 is tested here because NameOr accepts it as a valid index and would return
      // whatever the table holds there.
      return FillPattern(words.date,
                         {row.month >= 1 ? NameOr(words.month_abbrevs, row.month) : std::string(),
                          Ordinal(words, row.day, row.day), std::to_string(row.year)});
    default:
      return std::string();
  }
}

std::string FormatReminderTime(const ReminderRow& row, const ReminderWords& words) {
  const int hour = row.hour;
  int hour12 = hour >= 12 ? hour - 12 : hour;
  // Midnight and noon both arrive here as 0: hour 0 reads "12 AM", 12 reads "12 PM" and 13 reads
  // "1 PM".
  if (hour12 == 0) hour12 = 12;
  // The 24-hour forms are passed as well, so a table changes the clock by its pattern alone.
  return FillPattern(
      words.time, {std::to_string(hour12), TwoDigits(row.minute), hour >= 12 ? words.pm : words.am,
                   std::to_string(hour), TwoDigits(hour)});
}

std::string DescribeWhen(const ReminderRow& row, const ReminderRule& rule,
                         const ReminderWords& words) {
  if (row.frequency != ByRule) return DescribeWhen(row, words);
  return DescribeRule(rule, CalendarDay{row.year, row.month, row.day}, words.rule);
}

std::string FormatReminderTime(const ReminderRow& row, const ReminderRule& rule,
                               const ReminderWords& words) {
  return rule.all_day ? std::string() : FormatReminderTime(row, words);
}

std::string FormatAlarmLine(const ReminderRow& row, const SystemTime& now,
                            const ReminderWords& words) {
  // Only the day comes from `now`; the time of day is the row's, so the hour and minute of `now`
  // have no effect.
  return FillPattern(
      words.alarm_line,
      {NameOr(words.weekday_abbrevs, now.wDayOfWeek),
       now.wMonth >= 1 ? NameOr(words.month_abbrevs, now.wMonth) : std::string(),
       std::to_string(now.wDay), std::to_string(now.wYear), FormatReminderTime(row, words)});
}

std::string FormatMissedLine(const ReminderRow& row, const SystemTime& due,
                             const ReminderWords& words) {
  return FillPattern(words.missed_line, {FormatAlarmLine(row, due, words)});
}

std::string FormatWarningLine(const ReminderRow& row, const SystemTime& occurrence,
                              const SystemTime& now, const ReminderWords& words) {
  const std::string when = FormatAlarmLine(row, occurrence, words);
  const int64_t seconds = SecondsBetween(now, occurrence);
  // Rounds up, so 61 seconds count as 2 minutes. An occurrence already past counts as 0 and gets
  // the one-minute text below.
  const int64_t minutes = seconds <= 0 ? 0 : (seconds + 59) / 60;
  if (minutes >= 24 * 60) return FillPattern(words.due_on, {when});
  // Whole hours only: 120 minutes read "In 2 hours", but 90 read "In 90 minutes". Rounding comes
  // first, so 59 minutes and 1 second already read "In 1 hour".
  if (minutes >= 60 && minutes % 60 == 0) {
    if (minutes == 60) return FillPattern(words.in_one_hour, {when});
    return FillPattern(words.in_hours, {std::to_string(minutes / 60), when});
  }
  if (minutes <= 1) return FillPattern(words.in_one_minute, {when});
  return FillPattern(words.in_minutes, {std::to_string(minutes), when});
}

std::string MarkMissed(const std::string& line) {
  // Unmarking first keeps a line that already has the mark from getting a second one.
  return FillPattern(CurrentReminderWords().missed_line, {UnmarkMissed(line)});
}

std::string UnmarkMissed(const std::string& line) {
  return UnwrapPattern(CurrentReminderWords().missed_line, line);
}

std::string UnwrapPattern(const std::string& pattern, const std::string& text) {
  const size_t at = pattern.find("%1");
  if (at == std::string::npos) return text;
  // Filling with no parts turns "%%" into "%" on both sides of %1, as it stands in the finished
  // text.
  const std::string before = FillPattern(pattern.substr(0, at), {});
  const std::string after = FillPattern(pattern.substr(at + 2), {});
  // The size test comes first: it keeps the subtraction below from wrapping and stops the two ends
  // from matching the same characters.
  if (text.size() < before.size() + after.size() || text.compare(0, before.size(), before) != 0 ||
      text.compare(text.size() - after.size(), after.size(), after) != 0) {
    return text;
  }
  return text.substr(before.size(), text.size() - before.size() - after.size());
}

int ReminderListIcon(const ReminderRow& row) {
  // Only a single date can be finished for good, so last_day_done changes the image for that kind
  // alone.
  if (row.frequency == SpecificDate) return row.last_day_done != 0 ? 1 : 0;
  return 2;
}

}  // namespace mindwick
