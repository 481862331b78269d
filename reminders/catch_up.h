// The catch-up: a reminder whose moment passed between two passes of the
// scheduler (the machine slept, Mindwick was not running, the list dialog
// held the table, or the moment simply fell between two passes) still fires
// once, as a missed alarm. Pure functions over local times; no state, safe
// on any thread.
//
// A gap is a stretch of local time after a moment (`since`) up to and
// including `now`. A moment is a local date with a time of day. The rules:
//   - only the latest moment in the gap counts, so a daily reminder missed
//     on five days fires once;
//   - a moment on today's date is not missed: the ordinary due test fires it;
//   - there is no catch-up when no last pass is known (the very first start)
//     or when the last pass lies after now (the clock went backwards).
// Anything with a moment of its own, not only a reminder row, can use
// LatestMomentInGap's building blocks (InGap, CompareLocalTime).
#ifndef MINDWICK_REMINDERS_CATCH_UP_H_
#define MINDWICK_REMINDERS_CATCH_UP_H_

#include <cstdint>
#include <optional>

#include "platform/local_time.h"
#include "reminders/reminder_row.h"

namespace mindwick {

// Orders local times by year, month, day, hour, minute and second (the
// weekday and the milliseconds are ignored): <0, 0 or >0.
int CompareLocalTime(const SystemTime& a, const SystemTime& b);
// Seconds from a to b on the local calendar (negative when b is earlier).
int64_t SecondsBetween(const SystemTime& a, const SystemTime& b);
// The local time `seconds` later (earlier when negative), on the local calendar.
SystemTime AddSeconds(const SystemTime& t, int64_t seconds);
// True when moment lies after since and at or before now.
bool InGap(const SystemTime& moment, const SystemTime& since, const SystemTime& now);
// True when both times fall on the same local date.
bool SameDate(const SystemTime& a, const SystemTime& b);

// The row's moment on `day`: that date at the row's hour and minute,
// second 0.
SystemTime MomentOn(const SystemTime& day, const ReminderRow& row);

// The latest moment in the gap (since, now] at which the row's rule admits
// it: a day its rule holds, at the row's hour and minute, second 0. Nothing
// when no such moment exists or when since is not before now.
std::optional<SystemTime> LatestMomentInGap(const ReminderRow& row, const SystemTime& since,
                                            const SystemTime& now);

enum class Firing { kNone, kDue, kMissed };

// Whether a reminder's occurrence fires is decided in occurrence_delivery.h,
// from the reminder's record.

// The same decision for a one-off moment that is kept until it fires (a
// snooze): kNone while the moment lies after now; kMissed when it fell on
// an earlier day than now, so Mindwick was not running (or the machine
// slept) when it came; kDue when it lies today, which fires as an ordinary
// alarm, however late, as a reminder due earlier today does. No gap is
// needed: a kept moment that is still there has not fired.
Firing TestKeptMoment(const SystemTime& moment, const SystemTime& now);

}  // namespace mindwick

#endif  // MINDWICK_REMINDERS_CATCH_UP_H_
