// RuleWords: a reminder's recurrence rule in a few words for the list's
// "What day?" column and the table tool's `list`: "Every 2 weeks on Tue",
// "Last Fri of the month", "Every year on Mar 14th", "Daily, 10 times".
// The rule is read by libical, never by hand, and each shape of rule has a
// whole sentence pattern with numbered placeholders, so a translation can
// put the parts in its own order; the English words are the defaults, and
// the Qt program fills a RuleWords of the user's language (it travels in
// ReminderWords). Pure functions over the words given: safe on any thread.
#ifndef MINDWICK_RULES_RULE_WORDS_H_
#define MINDWICK_RULES_RULE_WORDS_H_

#include <array>
#include <string>

#include "rules/reminder_rule.h"

namespace mindwick {

// In a pattern, %1..%9 stand for the parts named beside it.
struct RuleWords {
  std::array<std::string, 7> weekday_abbrevs;  // Sunday first: "Sun"
  std::array<std::string, 7> weekday_plurals;  // "Sundays"
  std::array<std::string, 13> month_abbrevs;   // index 0 is no month: ""
  // A day of the month with its ending, by the day 1..31 ("%1st"); index 0
  // serves every other number.
  std::array<std::string, 32> ordinals;
  std::string date = "%1 %2, %3";     // month, ordinal day, year
  std::string month_day = "%1 %2";    // month, ordinal day: "Mar 14th"
  std::string list = "%1, %2";        // one more item joined to a list
  std::string weekdays = "Weekdays";  // Monday to Friday, every week
  // The place of a weekday in its month, leading a sentence: [1..5]
  // "First".."Fifth", [0] "Last".
  std::array<std::string, 6> positions = {"Last", "First", "Second", "Third", "Fourth", "Fifth"};
  std::string nth_position = "%1";            // a place past the fifth: %1 the ordinal
  std::string nth_last_position = "%1 last";  // counted from the end: "Second last"
  std::string position_weekday = "%1 %2";     // place, weekday: "Last Fri"
  std::string weekday = "weekday";            // any of Monday to Friday (after a place)
  std::string last_day = "last day";          // of the month
  std::string nth_last_day = "%1 last day";   // %1 the ordinal: "2nd last day"

  // The shapes. %1 in the "every n" patterns is the number (2 and up).
  std::string daily = "Daily";
  std::string every_n_days = "Every %1 days";
  std::string every_n_weeks = "Every %1 weeks on %2";  // number, days
  std::string monthly = "Every month on the %1";       // days of the month
  std::string every_n_months = "Every %1 months on the %2";
  std::string monthly_weekday = "%1 of the month";  // "Last Fri"
  // %1 the weekdays with their places, %2 the number as an ordinal
  // ("2nd"), %3 the plain number.
  std::string every_n_months_weekday = "%1 of every %2 month";
  std::string yearly = "Every year on %1";  // the dates: "Mar 14th"
  std::string every_n_years = "Every %1 years on %2";
  std::string yearly_weekday = "%1 of %2";  // "Last Mon", the months
  // %1 the weekdays with their places, %2 the months, %3 the number.
  std::string every_n_years_weekday = "%1 of %2, every %3 years";
  // Around a whole sentence %1:
  std::string in_months = "%1 in %2";  // only in these months
  std::string times = "%1, %2 times";  // %2 the count, 2 and up
  std::string once = "%1, once";
  std::string until = "%1 until %2";  // %2 the last day, a date
  // Parts the words above do not tell (BYYEARDAY, BYWEEKNO, BYHOUR...).
  std::string more = "%1, and more";
};

// The English words.
const RuleWords& EnglishRuleWords();

// The rule in words; first_day is the rule's first day (its DTSTART),
// which gives the weekday, day or date a rule leaves out. A rule that
// libical does not read gives "".
std::string DescribeRule(const ReminderRule& rule, CalendarDay first_day,
                         const RuleWords& words = EnglishRuleWords());

}  // namespace mindwick

#endif  // MINDWICK_RULES_RULE_WORDS_H_
