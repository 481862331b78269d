// ReminderRule: what a reminder keeps beside its five-kind row when it
// follows more than those kinds: an RFC 5545 recurrence rule, a whole day
// instead of a time of day, warnings ahead, a repeat until the alarm is
// seen, days taken out of the rule, and the time zone its time of day is
// in. An empty ReminderRule is a reminder of the five kinds, unchanged.
// The texts here are the stored forms of the table's columns; the checks
// use libical's reading of a rule, so a rule this program keeps is one the
// open-source calendars read the same way. Plain values and pure functions:
// safe on any thread.
#ifndef MINDWICK_RULES_REMINDER_RULE_H_
#define MINDWICK_RULES_REMINDER_RULE_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mindwick {

// The widths of the stored texts (ColString: one byte is the terminator).
inline constexpr int kRuleWidth = 256;
inline constexpr int kWarningsWidth = 32;
inline constexpr int kExceptWidth = 128;
inline constexpr int kZoneWidth = 64;

inline constexpr int kMaxWarnings = 4;
// A warning reaches at most four weeks ahead; a repeat is 1 to 1440 minutes.
inline constexpr int kMaxWarningMinutes = 28 * 24 * 60;
inline constexpr int kMaxRepeatMinutes = 24 * 60;

struct CalendarDay {
  int year = 0;
  int month = 0;
  int day = 0;
  friend bool operator==(const CalendarDay&, const CalendarDay&) = default;
  friend auto operator<=>(const CalendarDay&, const CalendarDay&) = default;
};

struct ReminderRule {
  // The RFC 5545 RRULE value without "RRULE:" ("FREQ=WEEKLY;INTERVAL=2;
  // BYDAY=TU"); empty: the row's own kind. Its first day is the row's Date
  // and its time of day the row's Time.
  std::string rrule;
  // A whole-day reminder (a birthday): it fires at the start-of-day time of
  // the settings, and its row's Time is not used.
  bool all_day = false;
  // Warnings ahead, in minutes before each occurrence: ascending, distinct,
  // 1 to kMaxWarningMinutes, at most kMaxWarnings.
  std::vector<int> warnings;
  // Repeat the sound and the notification every this many minutes until the
  // alarm is answered; 0: once.
  int repeat_minutes = 0;
  // Days the rule skips (EXDATE), ascending.
  std::vector<CalendarDay> except;
  // The IANA zone ("Europe/Zurich") the rule's time of day is kept in, so
  // each occurrence is converted to local time on its own date; empty: the
  // local zone.
  std::string zone;

  bool Empty() const {
    return rrule.empty() && !all_day && warnings.empty() && repeat_minutes == 0 && except.empty() &&
           zone.empty();
  }
  friend bool operator==(const ReminderRule&, const ReminderRule&) = default;
};

// What is wrong with an RRULE value, in a few English words ("FREQ is
// missing", "BYDAY=9XX is not a weekday"), or "" when libical reads it and
// it fits the stored column.
std::string RuleProblem(const std::string& rrule);

// The stored texts of the warnings ("15,1440") and the skipped days
// ("20270105,20270112"), and their readings. A reading that does not hold
// gives nothing (an unreadable column counts as empty, never as a crash).
std::string WarningsText(const std::vector<int>& minutes);
std::optional<std::vector<int>> ParseWarnings(const std::string& text);
std::string ExceptText(const std::vector<CalendarDay>& days);
std::optional<std::vector<CalendarDay>> ParseExcept(const std::string& text);

// A duration as the table tool and the form take it: "15m", "2h", "1d" (or
// plain minutes, "90"); nothing when it is not one, or not above zero.
std::optional<int> ParseDurationMinutes(const std::string& text);

}  // namespace mindwick

#endif  // MINDWICK_RULES_REMINDER_RULE_H_
