/*
 * Works out when a reminder comes. Each query first passes the record through MomentRow, so a
 * whole-day reminder takes the caller's start-of-day time, then branches on the frequency: a
 * ByRule row is expanded with the row's date and time as its start, and other rows are tested by
 * DayRuleHolds or LatestMomentInGap.
 */
#include "reminders/reminder_moments.h"

#include "reminders/catch_up.h"
#include "rules/rule_expansion.h"

namespace mindwick {
namespace {

// More than the warnings ahead can ask for (four weeks of a rule that fires
// several times a day).
constexpr size_t kMostInWindow = 4096;

RuleStart StartOf(const ReminderRow& row) {
  return RuleStart{CalendarDay{row.year, row.month, row.day}, row.hour, row.minute};
}

int64_t DayCount(const SystemTime& t) { return DaysFromCivil(t.wYear, t.wMonth, t.wDay); }

}  // namespace

ReminderRow MomentRow(const ReminderRecord& rec, int all_day_minutes) {
  ReminderRow row = rec.row;
  // Minutes outside 0..1439 leave the row's own time in place; 570 gives 09:30:00.
  if (rec.rule.all_day && all_day_minutes >= 0 && all_day_minutes < 24 * 60) {
    row.hour = static_cast<int8_t>(all_day_minutes / 60);
    row.minute = static_cast<int8_t>(all_day_minutes % 60);
    row.second = 0;
  }
  return row;
}

bool FiveKindMoments(const ReminderRecord& rec) {
  return rec.row.frequency != ByRule && !rec.rule.all_day;
}

std::optional<SystemTime> LatestOccurrence(const ReminderRecord& rec, const SystemTime& since,
                                           const SystemTime& until, int all_day_minutes) {
  const ReminderRow row = MomentRow(rec, all_day_minutes);
  if (row.frequency != ByRule) return LatestMomentInGap(row, since, until);
  return LatestRuleOccurrence(rec.rule, StartOf(row), since, until);
}

std::vector<SystemTime> OccurrencesIn(const ReminderRecord& rec, const SystemTime& after,
                                      const SystemTime& until, int all_day_minutes) {
  const ReminderRow row = MomentRow(rec, all_day_minutes);
  if (row.frequency == ByRule) {
    return ExpandRule(rec.rule, StartOf(row), after, until, kMostInWindow);
  }
  std::vector<SystemTime> out;
  // An empty or reversed window, or a time of day that cannot exist, gives no moments.
  if (CompareLocalTime(after, until) >= 0 || row.hour < 0 || row.hour > 23 || row.minute < 0 ||
      row.minute > 59) {
    return out;
  }
  // Both end days are walked, as the window may start and stop mid-day; InGap then drops what lies
  // outside. For Monday 10:00 to Tuesday 09:00, a daily 08:00 row gives only Tuesday's.
  for (int64_t d = DayCount(after); d <= DayCount(until); ++d) {
    const SystemTime day = CivilFromDays(d);
    if (!DayRuleHolds(row, day)) continue;
    const SystemTime moment = MomentOn(day, row);
    if (InGap(moment, after, until)) out.push_back(moment);
  }
  return out;
}

}  // namespace mindwick
