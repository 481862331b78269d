// RuleChoice: the rules that the form's rule editor offers (every N days,
// weeks, months or years; on some weekdays; on a day of the month or on
// the Nth or last weekday of it; until a day or after N times), as plain
// choices, and the two ways between them and the RFC 5545 rule text. The
// text is read back through libical, so a rule made elsewhere that the
// editor can show opens with its choices, and one it cannot show says so.
// Pure functions: safe on any thread.
#ifndef MINDWICK_RULES_RULE_CHOICE_H_
#define MINDWICK_RULES_RULE_CHOICE_H_

#include <array>
#include <optional>
#include <string>

#include "rules/reminder_rule.h"

namespace mindwick {

struct RuleChoice {
  enum Unit { kDays = 0, kWeeks = 1, kMonths = 2, kYears = 3 };
  enum MonthMode { kOnFirstDay = 0, kOnDayNumber = 1, kOnWeekday = 2 };
  enum End { kNever = 0, kUntil = 1, kCount = 2 };

  int unit = kWeeks;
  int interval = 1;  // 1..99
  // Weeks: the weekdays, Sunday first; none chosen means the first day's.
  std::array<bool, 7> weekdays{};
  // Months and years: on the first day's day, on a day number (1..31, -1
  // the last day), or on the position'th weekday (1..5, -1 the last).
  int month_mode = kOnFirstDay;
  int month_day = 1;
  int position = 1;
  int position_weekday = 1;  // 0..6, Sunday first
  int end = kNever;
  CalendarDay until{};  // kUntil: the last day that can come up
  int count = 10;       // kCount: 1..999

  friend bool operator==(const RuleChoice&, const RuleChoice&) = default;
};

// The rule text of the choices ("FREQ=WEEKLY;INTERVAL=2;BYDAY=TU"); years
// keep to the first day's month.
std::string RuleText(const RuleChoice& choice, CalendarDay first_day);

// The choices of a rule text, or nothing when the editor cannot show it
// (libical does not read it, or it has parts the editor does not offer).
std::optional<RuleChoice> ReadRuleChoice(const std::string& rrule, CalendarDay first_day);

}  // namespace mindwick

#endif  // MINDWICK_RULES_RULE_CHOICE_H_
