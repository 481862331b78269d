// RuleExpansion: the occurrences of a reminder's RFC 5545 rule in local
// time, expanded by libical's recurrence iterator (never by hand), so a rule
// falls on the days the open-source calendars give it: February 29 yearly
// only in leap years, the 31st monthly only in months that have one, COUNT
// counted from the first day, an UNTIL in the past giving nothing after it.
//
// The rule starts on its first day at its time of day (a whole-day rule at
// the start-of-day minutes it is given). With a zone, the time of day is
// the zone's: each occurrence is converted to local time on its own date,
// so a Zurich 09:00 rule fires at the right local hour in the weeks when
// the two zones change their clocks on different dates. A whole-day rule
// ignores the zone. Days in `except` are skipped (matched on the rule's own
// calendar day, before any conversion).
//
// Cost: the scheduler asks at every pass for every rule row. Without COUNT
// the iterator is moved to a few days before the wanted window
// (icalrecur_iterator_set_start), so a rule begun years ago costs the same
// as a new one; with COUNT it must count from the first day, and COUNT
// bounds that walk.
//
// Plain values and pure functions over them; libical keeps no state between
// calls here. Safe on any thread.
#ifndef MINDWICK_RULES_RULE_EXPANSION_H_
#define MINDWICK_RULES_RULE_EXPANSION_H_

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/local_time.h"
#include "rules/reminder_rule.h"

namespace mindwick {

// Where a rule begins: its first day and its time of day (for a whole-day
// rule, the start-of-day minutes).
struct RuleStart {
  CalendarDay first;
  int hour = 0;
  int minute = 0;
};

// The occurrences in (after, until], local times at second 0, ascending,
// at most `limit` of them (the earliest). Nothing for a rule libical does
// not read, an unknown zone (the zone is then ignored: local time), or an
// invalid start.
std::vector<SystemTime> ExpandRule(const ReminderRule& rule, const RuleStart& start,
                                   const SystemTime& after, const SystemTime& until,
                                   size_t limit = 512);

// The latest occurrence in (after, until]; nothing when there is none.
std::optional<SystemTime> LatestRuleOccurrence(const ReminderRule& rule, const RuleStart& start,
                                               const SystemTime& after, const SystemTime& until);

namespace rule_expansion_internal {
// ExpandRule, with the move ahead of the iterator on or off; the tests
// hold the two to the same answer.
std::vector<SystemTime> Expand(const ReminderRule& rule, const RuleStart& start,
                               const SystemTime& after, const SystemTime& until, size_t limit,
                               bool skip_ahead);
}  // namespace rule_expansion_internal

// True when libical knows the IANA zone ("Europe/Zurich").
bool KnownZone(const std::string& zone);

}  // namespace mindwick

#endif  // MINDWICK_RULES_RULE_EXPANSION_H_
