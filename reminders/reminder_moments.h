// The moments of one reminder, whatever it follows: the five kinds (the
// day rule of reminder_row.h, walked by catch_up.h), an RFC 5545 rule (a
// ByRule row, expanded by rules/rule_expansion.h from the row's Date, at
// its Time or in its zone), or a whole day (at the start-of-day minutes the
// caller passes, from the settings). Everything that asks "when does this
// reminder come?" (the due test, the catch-up, the warnings ahead, an edit)
// asks here, so a rule row is never tested another way than a five-kind
// row. Pure functions; safe on any thread.
#ifndef MINDWICK_REMINDERS_REMINDER_MOMENTS_H_
#define MINDWICK_REMINDERS_REMINDER_MOMENTS_H_

#include <optional>
#include <vector>

#include "platform/local_time.h"
#include "reminders/reminder_record.h"
#include "reminders/reminder_row.h"

namespace mindwick {

// The row as its moments see it: a whole-day reminder's hour and minute are
// the start-of-day minutes; any other row comes back unchanged.
ReminderRow MomentRow(const ReminderRecord& rec, int all_day_minutes);

// True when the reminder's moments are those of the five kinds alone (no
// rule, no whole day): the five kinds' own due test applies unchanged.
bool FiveKindMoments(const ReminderRecord& rec);

// The latest occurrence in (since, until]: a moment the reminder comes at.
std::optional<SystemTime> LatestOccurrence(const ReminderRecord& rec, const SystemTime& since,
                                           const SystemTime& until, int all_day_minutes);

// The occurrences in (after, until], ascending; for short windows (the
// warnings ahead reach four weeks at most).
std::vector<SystemTime> OccurrencesIn(const ReminderRecord& rec, const SystemTime& after,
                                      const SystemTime& until, int all_day_minutes);

}  // namespace mindwick

#endif  // MINDWICK_REMINDERS_REMINDER_MOMENTS_H_
