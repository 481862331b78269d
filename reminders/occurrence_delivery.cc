#include "reminders/occurrence_delivery.h"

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
                           const std::optional<SystemTime>& gap_start) {
  Occurrences out;
  const ReminderRow& row = rec.row;
  if (!ValidTime(row)) return out;
  // Today's occurrence, from its minute on, for the rest of the day.
  if (DayRuleHolds(row, now)) {
    const SystemTime today = MomentOn(now, row);
    if (CompareLocalTime(today, now) <= 0 && !IsDelivered(rec, today)) out.due = today;
  }
  if (!catch_up) return out;
  // The missed one: on an earlier day, after the last delivered, not before
  // the reminder was made.
  const SystemTime yesterday_end = AddSeconds(Midnight(now), -1);
  SystemTime lower = AddSeconds(now, -kLookBackSeconds);
  if (rec.delivered && CompareLocalTime(*rec.delivered, lower) > 0) lower = *rec.delivered;
  if (gap_start) {
    if (CompareLocalTime(*gap_start, lower) > 0) lower = *gap_start;
  } else if (rec.made) {
    const SystemTime before_made = AddSeconds(*rec.made, -1);
    if (CompareLocalTime(before_made, lower) > 0) lower = before_made;
  }
  out.missed = LatestMomentInGap(row, lower, yesterday_end);
  return out;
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

void ApplyEdit(ReminderRecord* rec, const ReminderRow& edited, const SystemTime& now) {
  const ReminderRow old = rec->row;
  rec->row = edited;
  SystemTime when = now;
  when.wMilliseconds = 0;
  rec->changed = when;
  if (SameRule(old, edited)) {
    rec->row.last_day_done = old.last_day_done;
    return;
  }
  const std::optional<SystemTime> latest = LatestUpTo(edited, now);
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
