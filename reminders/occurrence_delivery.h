// The one rule of what became of a reminder's occurrences: has this
// occurrence been delivered, and when was it answered? Everything that
// fires, records or edits a reminder asks here. Pure functions over a
// ReminderRecord (reminder_record.h) and local times; safe on any thread.
//
// An occurrence is a day the reminder's kind admits, at its hour and
// minute. The record keeps the last occurrence delivered (shown, handed to
// the notification server, or printed by `mindwick-table scan`) and the last
// one answered (dismissed, or snoozed: a snooze is an answer that comes
// back, through the snooze table). The rules:
//   - Today's occurrence fires from its minute on, for the rest of the day,
//     once: when it is later than the last one delivered.
//   - With the catch-up on (a last pass is known and lies before now), the
//     latest occurrence on an earlier day fires once as missed, when it is
//     later than the last one delivered and not before the reminder was
//     made (or, for the table tool's --since, in the gap it names). A
//     reminder made while Mindwick was stopped has no missed occurrence
//     before it existed; one away for a year has only its latest.
//   - An occurrence delivered but not answered (the program ended with its
//     popup open) is delivered again, once per run.
// A reminder that follows a rule, or is for a whole day, has its moments
// from reminder_moments.h and the same rules; a whole day comes at the
// start-of-day minutes the caller passes.
//
// Warnings ahead (minutes before an occurrence) are kept apart: each fires
// once, from its moment on, while its occurrence still lies ahead (once the
// occurrence is due only the occurrence fires); the record keeps the last
// warning delivered (Warned, as the moment it was due). A warning on an
// earlier day fires as missed when the catch-up is on, never before the
// reminder was made (or the --since gap). Answering a warning answers
// nothing of its occurrence.
//
// The LastDayDone byte of the row keeps following the last delivered
// occurrence (its day of the month, or its month for a day-of-month kind),
// so the row reads as before; the decision is the record's.
#ifndef MINDWICK_REMINDERS_OCCURRENCE_DELIVERY_H_
#define MINDWICK_REMINDERS_OCCURRENCE_DELIVERY_H_

#include <optional>

#include "platform/local_time.h"
#include "reminders/catch_up.h"
#include "reminders/reminder_record.h"
#include "reminders/settings.h"

namespace mindwick {

// True when the occurrence has been delivered (it is not later than the
// last occurrence delivered).
bool IsDelivered(const ReminderRecord& rec, const SystemTime& occurrence);
// The last occurrence delivered and not answered since; nothing when every
// delivered occurrence was answered.
std::optional<SystemTime> UnansweredOccurrence(const ReminderRecord& rec);

// What one test of the reminder at `now` finds: today's occurrence when it
// is due, and, when `catch_up` allows it, the latest occurrence of an
// earlier day that is missed. Both may be there: a reminder away for a
// month fires today's and its latest missed one.
struct Occurrences {
  std::optional<SystemTime> due;
  std::optional<SystemTime> missed;
};
// gap_start, when given, is the gap the caller names (the table tool's
// --since): the missed one lies after it and after the last delivered, and
// the moment the reminder was made is not asked, as the caller vouches for
// the gap. Without it the gap reaches back to the last delivered, and never
// before the reminder was made.
Occurrences TestOccurrence(const ReminderRecord& rec, const SystemTime& now, bool catch_up,
                           const std::optional<SystemTime>& gap_start = std::nullopt,
                           int all_day_minutes = kDefaultAllDayMinutes);

// A warning ahead that fires: the moment it was due (occurrence minus
// minutes), its occurrence, and whether it fell on an earlier day.
struct WarningDue {
  SystemTime warn_at;
  SystemTime occurrence;
  int minutes = 0;
  bool missed = false;
};
// The latest warning of the reminder that is due at now and not yet
// delivered; the same gap rules as TestOccurrence.
std::optional<WarningDue> TestWarning(const ReminderRecord& rec, const SystemTime& now,
                                      bool catch_up,
                                      const std::optional<SystemTime>& gap_start = std::nullopt,
                                      int all_day_minutes = kDefaultAllDayMinutes);
// Records the warning as delivered (never moving back).
void MarkWarned(ReminderRecord* rec, const SystemTime& warn_at);

// Records the occurrence as delivered (never moving back) and sets the
// row's LastDayDone to it.
void MarkDelivered(ReminderRecord* rec, const SystemTime& occurrence);
// Records the occurrence as answered at `at` (never moving back).
void MarkAnswered(ReminderRecord* rec, const SystemTime& occurrence, const SystemTime& at);

// The record of an old row (no record yet): made long ago, delivered up to
// its LastDayDone marker (the latest day up to `now` whose marker it is),
// and, on the days before today, at least up to `settled` when given (the
// last pass of the program that kept the row: what lay before it on an
// earlier day was handled); answered as delivered.
void SettleOldRow(ReminderRecord* rec, const SystemTime& now,
                  const std::optional<SystemTime>& settled);

// An edit of the reminder to `edited` at `now`. The identity and when it
// was made stay; when only the message changed, what was delivered and
// answered stays too. When the time or the rule changed (rec->rule already
// holds the new rule; rule_changed says it differs from the old one), the
// occurrences of the new rule up to now count as delivered and answered,
// and its warnings up to now as delivered, so the edit fires the reminder
// only at a moment still ahead.
void ApplyEdit(ReminderRecord* rec, const ReminderRow& edited, const SystemTime& now,
               bool rule_changed = false, int all_day_minutes = kDefaultAllDayMinutes);

}  // namespace mindwick

#endif  // MINDWICK_REMINDERS_OCCURRENCE_DELIVERY_H_
