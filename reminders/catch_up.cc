/*
 * Works on local calendar times by turning dates into day counts and back. LatestMomentInGap
 * handles a single date directly and otherwise walks back day by day from now, so the first moment
 * it accepts is the latest. TestKeptMoment needs no gap and compares its moment with now alone.
 */
#include "reminders/catch_up.h"

#include <tuple>

namespace mindwick {
namespace {

// A year holds a day of every repeating rule (the longest wait, a 31st, is
// 62 days), so a longer walk back could find nothing new.
constexpr int64_t kLongestWalkDays = 366;

int64_t DayCount(const SystemTime& t) { return DaysFromCivil(t.wYear, t.wMonth, t.wDay); }

// Seconds since 1970-01-01 00:00 on the local calendar.
int64_t Seconds(const SystemTime& t) {
  // Each day counts as 86400 seconds, so a change to or from summer time does not show in
  // differences.
  return DayCount(t) * 86400 + t.wHour * 3600 + t.wMinute * 60 + t.wSecond;
}

}  // namespace

// Hour and minute are cast without a check; LatestMomentInGap tests their ranges first.
SystemTime MomentOn(const SystemTime& day, const ReminderRow& row) {
  SystemTime m = day;
  m.wHour = static_cast<uint16_t>(row.hour);
  m.wMinute = static_cast<uint16_t>(row.minute);
  m.wSecond = 0;
  m.wMilliseconds = 0;
  return m;
}

int CompareLocalTime(const SystemTime& a, const SystemTime& b) {
  const auto key = [](const SystemTime& t) {
    return std::make_tuple(t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond);
  };
  return key(a) < key(b) ? -1 : key(b) < key(a) ? 1 : 0;
}

int64_t SecondsBetween(const SystemTime& a, const SystemTime& b) { return Seconds(b) - Seconds(a); }

SystemTime AddSeconds(const SystemTime& t, int64_t seconds) {
  const int64_t total = Seconds(t) + seconds;
  int64_t days = total / 86400;
  int64_t rest = total % 86400;
  // Division rounds toward zero, so a time before 1970 needs a borrow: one second before the epoch
  // gives days 0, rest -1, which becomes day -1 at 23:59:59.
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  SystemTime out = CivilFromDays(days);
  out.wHour = static_cast<uint16_t>(rest / 3600);
  out.wMinute = static_cast<uint16_t>(rest / 60 % 60);
  out.wSecond = static_cast<uint16_t>(rest % 60);
  return out;
}

bool InGap(const SystemTime& moment, const SystemTime& since, const SystemTime& now) {
  return CompareLocalTime(since, moment) < 0 && CompareLocalTime(moment, now) <= 0;
}

bool SameDate(const SystemTime& a, const SystemTime& b) {
  return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDay == b.wDay;
}

std::optional<SystemTime> LatestMomentInGap(const ReminderRow& row, const SystemTime& since,
                                            const SystemTime& now) {
  if (CompareLocalTime(since, now) >= 0) return std::nullopt;
  if (row.hour < 0 || row.hour > 23 || row.minute < 0 || row.minute > 59) return std::nullopt;
  if (row.frequency == SpecificDate) {
    // One day only: no walk. A date the calendar does not have never holds.
    if (row.month < 1 || row.month > 12 || row.day < 1 || row.year < 1) return std::nullopt;
    const SystemTime day = CivilFromDays(DaysFromCivil(row.year, row.month, row.day));
    // A day past the month's end does not survive the conversion to a day count and back, which is
    // why row.day has no upper check above.
    if (day.wDay != row.day || day.wMonth != row.month) return std::nullopt;
    const SystemTime moment = MomentOn(day, row);
    if (!InGap(moment, since, now)) return std::nullopt;
    return moment;
  }
  const int64_t last = DayCount(now);
  int64_t first = DayCount(since);
  if (last - first > kLongestWalkDays) first = last - kLongestWalkDays;
  // With since Monday 10:00, now Wednesday 08:00 and a 09:00 rule holding daily, Wednesday's
  // moment is still to come and Tuesday's is returned.
  for (int64_t d = last; d >= first; --d) {
    const SystemTime day = CivilFromDays(d);
    if (!DayRuleHolds(row, day)) continue;
    const SystemTime moment = MomentOn(day, row);
    if (CompareLocalTime(moment, now) > 0) continue;  // later today
    // Earlier days can only give earlier moments, so the walk ends here. A moment equal to since
    // lies outside the gap.
    if (CompareLocalTime(moment, since) <= 0) return std::nullopt;
    return moment;
  }
  return std::nullopt;
}

Firing TestKeptMoment(const SystemTime& moment, const SystemTime& now) {
  if (CompareLocalTime(moment, now) > 0) return Firing::kNone;
  // The date decides, not the delay: 23:59 tested at 00:01 is missed, 08:00 tested at 20:00 is
  // due.
  return SameDate(moment, now) ? Firing::kDue : Firing::kMissed;
}

}  // namespace mindwick
