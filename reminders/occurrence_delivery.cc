#include "reminders/occurrence_delivery.h"

#include "reminders/reminder_moments.h"

namespace mindwick {
namespace {

// Further back than this no rule has a day it has not had since (the
// longest wait, a 31st, is 62 days); the walks of catch_up.cc stop there too.
constexpr int64_t kLookBackSeconds = int64_t{367} * 86400;

bool ValidTime(const ReminderRow& row) {
  return row.hour >= 0 && row.hour <= 23 && row.minute >= 0 && row.minute <= 59;
}

SystemTime Midnight(SystemTime t) {
  t.wHour = 0;
  t.wMinute = 0;
  t.wSecond = 0;
  t.wMilliseconds = 0;
  return t;
}

bool Later(const SystemTime& a, const std::optional<SystemTime>& b) {
  return !b || CompareLocalTime(a, *b) > 0;
}

// The latest occurrence at or before `until`, looking back a year.
std::optional<SystemTime> LatestUpTo(const ReminderRow& row, const SystemTime& until) {
  return LatestMomentInGap(row, AddSeconds(until, -kLookBackSeconds), until);
}

// Today's occurrence up to now: the latest one on today's date.
std::optional<SystemTime> TodayUpTo(const ReminderRecord& rec, const SystemTime& now,
                                    int all_day_minutes) {
  if (FiveKindMoments(rec)) {
    if (!DayRuleHolds(rec.row, now)) return std::nullopt;
    const SystemTime today = MomentOn(now, rec.row);
    if (CompareLocalTime(today, now) > 0) return std::nullopt;
    return today;
  }
  return LatestOccurrence(rec, AddSeconds(Midnight(now), -1), now, all_day_minutes);
}

// The lower end of the gap a missed moment may lie in: after the last one
// recorded (`recorded`), after the gap's start or the moment the reminder
// was made, and at most a year back.
SystemTime GapLower(const ReminderRecord& rec, const SystemTime& now,
                    const std::optional<SystemTime>& recorded,
                    const std::optional<SystemTime>& gap_start) {
  SystemTime lower = AddSeconds(now, -kLookBackSeconds);
  if (recorded && CompareLocalTime(*recorded, lower) > 0) lower = *recorded;
  if (gap_start) {
    if (CompareLocalTime(*gap_start, lower) > 0) lower = *gap_start;
  } else if (rec.made) {
    const SystemTime before_made = AddSeconds(*rec.made, -1);
    if (CompareLocalTime(before_made, lower) > 0) lower = before_made;
  }
  return lower;
}

bool SameRule(const ReminderRow& a, const ReminderRow& b) {
  return a.frequency == b.frequency && a.day == b.day && a.month == b.month && a.year == b.year &&
         a.hour == b.hour && a.minute == b.minute && a.second == b.second &&
         a.day_number == b.day_number;
}

}  // namespace

bool IsDelivered(const ReminderRecord& rec, const SystemTime& occurrence) {
  return rec.delivered && CompareLocalTime(occurrence, *rec.delivered) <= 0;
}

std::optional<SystemTime> UnansweredOccurrence(const ReminderRecord& rec) {
  if (!rec.delivered) return std::nullopt;
  if (rec.answered && CompareLocalTime(*rec.answered, *rec.delivered) >= 0) return std::nullopt;
  return rec.delivered;
}

Occurrences TestOccurrence(const ReminderRecord& rec, const SystemTime& now, bool catch_up,
                           const std::optional<SystemTime>& gap_start, int all_day_minutes) {
  Occurrences out;
  if (!ValidTime(MomentRow(rec, all_day_minutes))) return out;
  // Today's occurrence, from its minute on, for the rest of the day.
  if (const std::optional<SystemTime> today = TodayUpTo(rec, now, all_day_minutes)) {
    if (!IsDelivered(rec, *today)) out.due = today;
  }
  if (!catch_up) return out;
  // The missed one: on an earlier day, after the last delivered, not before
  // the reminder was made.
  const SystemTime yesterday_end = AddSeconds(Midnight(now), -1);
  const SystemTime lower = GapLower(rec, now, rec.delivered, gap_start);
  out.missed = LatestOccurrence(rec, lower, yesterday_end, all_day_minutes);
  return out;
}

std::optional<WarningDue> TestWarning(const ReminderRecord& rec, const SystemTime& now,
                                      bool catch_up, const std::optional<SystemTime>& gap_start,
                                      int all_day_minutes) {
  const std::vector<int>& warnings = rec.rule.warnings;
  if (warnings.empty() || !ValidTime(MomentRow(rec, all_day_minutes))) return std::nullopt;
  // Only occurrences still ahead have warnings left to give; the farthest
  // warning bounds how far ahead to look.
  const SystemTime horizon = AddSeconds(now, int64_t{warnings.back()} * 60);
  const SystemTime lower = GapLower(rec, now, rec.warned, gap_start);
  std::optional<WarningDue> best;
  for (const SystemTime& occurrence : OccurrencesIn(rec, now, horizon, all_day_minutes)) {
    for (const int minutes : warnings) {
      const SystemTime warn_at = AddSeconds(occurrence, -int64_t{minutes} * 60);
      if (!InGap(warn_at, lower, now)) continue;
      if (best && CompareLocalTime(warn_at, best->warn_at) <= 0) continue;
      best = WarningDue{warn_at, occurrence, minutes, !SameDate(warn_at, now)};
    }
  }
  if (best && best->missed && !catch_up) return std::nullopt;
  return best;
}

void MarkWarned(ReminderRecord* rec, const SystemTime& warn_at) {
  if (Later(warn_at, rec->warned)) rec->warned = warn_at;
}

void MarkDelivered(ReminderRecord* rec, const SystemTime& occurrence) {
  if (!Later(occurrence, rec->delivered)) return;
  rec->delivered = occurrence;
  rec->row.last_day_done = MarkerFor(rec->row, occurrence);
}

void MarkAnswered(ReminderRecord* rec, const SystemTime& occurrence, const SystemTime& at) {
  if (!Later(occurrence, rec->answered)) return;
  rec->answered = occurrence;
  rec->answered_on = at;
}

void SettleOldRow(ReminderRecord* rec, const SystemTime& now,
                  const std::optional<SystemTime>& settled) {
  const ReminderRow& row = rec->row;
  std::optional<SystemTime> delivered;
  if (row.last_day_done != 0 && ValidTime(row)) {
    if (row.frequency == SpecificDate) {
      // One day only: marked when its day of the month is the marker.
      if (row.last_day_done == row.day && row.month >= 1 && row.month <= 12 && row.year >= 1) {
        const SystemTime day = CivilFromDays(DaysFromCivil(row.year, row.month, row.day));
        const SystemTime moment = MomentOn(day, row);
        if (day.wDay == row.day && CompareLocalTime(moment, now) <= 0) delivered = moment;
      }
    } else {
      // The latest day up to now whose marker the row holds.
      SystemTime until = now;
      for (int tries = 0; tries < 400; ++tries) {
        const std::optional<SystemTime> m = LatestUpTo(row, until);
        if (!m) break;
        if (MarkerFor(row, *m) == row.last_day_done) {
          delivered = m;
          break;
        }
        until = AddSeconds(*m, -1);
      }
    }
  }
  if (settled) {
    // The last pass only ever settled earlier days; today's occurrences
    // were the marker's to decide, and still are.
    SystemTime until = *settled;
    const SystemTime yesterday_end = AddSeconds(Midnight(now), -1);
    if (CompareLocalTime(yesterday_end, until) < 0) until = yesterday_end;
    const std::optional<SystemTime> m = LatestUpTo(row, until);
    if (m && Later(*m, delivered)) delivered = m;
  }
  rec->delivered = delivered;
  rec->answered = delivered;
}

void ApplyEdit(ReminderRecord* rec, const ReminderRow& edited, const SystemTime& now,
               bool rule_changed, int all_day_minutes) {
  const ReminderRow old = rec->row;
  rec->row = edited;
  SystemTime when = now;
  when.wMilliseconds = 0;
  rec->changed = when;
  if (SameRule(old, edited) && !rule_changed) {
    rec->row.last_day_done = old.last_day_done;
    return;
  }
  const std::optional<SystemTime> latest =
      FiveKindMoments(*rec)
          ? LatestUpTo(edited, now)
          : LatestOccurrence(*rec, AddSeconds(now, -kLookBackSeconds), now, all_day_minutes);
  // A warning whose moment passed before the edit is not given.
  if (!rec->rule.warnings.empty()) MarkWarned(rec, when);
  if (latest && Later(*latest, rec->delivered)) rec->delivered = latest;
  if (rec->delivered && Later(*rec->delivered, rec->answered)) {
    rec->answered = rec->delivered;
    rec->answered_on = when;
  }
  // The byte names the new rule's last occurrence up to now, so a reader of
  // the byte alone fires the reminder at the same moment.
  rec->row.last_day_done = latest ? MarkerFor(edited, *latest) : int8_t{0};
}

}  // namespace mindwick
