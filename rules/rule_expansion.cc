#include "rules/rule_expansion.h"

#include <libical/ical.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <tuple>

namespace mindwick {
namespace {

// A zone's wall clock lies at most a day and a few hours from local time;
// the window is widened by this much on the zone's clock, then cut back.
constexpr int kZoneMarginDays = 2;
// No walk takes more steps than this, whatever the rule (a COUNT in the
// millions, or a rule libical walks far to find nothing).
constexpr int kMaxSteps = 200000;

int64_t DayCount(int year, int month, int day) { return DaysFromCivil(year, month, day); }

auto Key(const SystemTime& t) {
  return std::make_tuple(t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond);
}

SystemTime ShiftDays(const SystemTime& t, int64_t days) {
  SystemTime out = CivilFromDays(DayCount(t.wYear, t.wMonth, t.wDay) + days);
  out.wHour = t.wHour;
  out.wMinute = t.wMinute;
  out.wSecond = t.wSecond;
  return out;
}

SystemTime FromIcal(const icaltimetype& t) {
  SystemTime out = CivilFromDays(DayCount(t.year, t.month, t.day));
  out.wHour = static_cast<uint16_t>(t.is_date ? 0 : t.hour);
  out.wMinute = static_cast<uint16_t>(t.is_date ? 0 : t.minute);
  return out;
}

icaltimetype ToIcal(const SystemTime& t) {
  icaltimetype out = icaltime_null_time();
  out.year = t.wYear;
  out.month = t.wMonth;
  out.day = t.wDay;
  out.hour = t.wHour;
  out.minute = t.wMinute;
  out.second = 0;
  out.is_date = 0;
  return out;
}

// The local time of a wall time of `zone`.
SystemTime ZoneToLocal(const icaltimetype& wall, icaltimezone* zone) {
  icaltimetype in = wall;
  in.zone = nullptr;
  in.is_date = 0;
  const SystemTime local = LocalTimeOf(icaltime_as_timet_with_zone(in, zone));
  SystemTime out = CivilFromDays(DayCount(local.wYear, local.wMonth, local.wDay));
  out.wHour = local.wHour;
  out.wMinute = local.wMinute;
  return out;
}

bool ValidStart(const RuleStart& s) {
  if (s.first.year < 1 || s.first.year > 9999 || s.first.month < 1 || s.first.month > 12 ||
      s.first.day < 1 || s.hour < 0 || s.hour > 23 || s.minute < 0 || s.minute > 59) {
    return false;
  }
  const SystemTime d = CivilFromDays(DayCount(s.first.year, s.first.month, s.first.day));
  return d.wDay == s.first.day && d.wMonth == s.first.month;
}

// Where the iterator may begin for a window starting at `from` (the rule's
// own clock): the start of the period of the rule that holds `from`, so
// that a BYSETPOS or an ordinal weekday sees its whole set.
icaltimetype PeriodStart(const icalrecurrencetype& recur, const SystemTime& from) {
  SystemTime day = ShiftDays(from, -1);
  day.wHour = 0;
  day.wMinute = 0;
  day.wSecond = 0;
  if (recur.freq == ICAL_WEEKLY_RECURRENCE) day = ShiftDays(day, -7);
  if (recur.freq == ICAL_MONTHLY_RECURRENCE)
    day = CivilFromDays(DayCount(day.wYear, day.wMonth, 1));
  if (recur.freq == ICAL_YEARLY_RECURRENCE) day = CivilFromDays(DayCount(day.wYear, 1, 1));
  return ToIcal(day);
}

bool Skipped(const ReminderRule& rule, const icaltimetype& t) {
  const CalendarDay d{t.year, t.month, t.day};
  return std::binary_search(rule.except.begin(), rule.except.end(), d);
}

}  // namespace

bool KnownZone(const std::string& zone) {
  return !zone.empty() && icaltimezone_get_builtin_timezone(zone.c_str()) != nullptr;
}

namespace rule_expansion_internal {

std::vector<SystemTime> Expand(const ReminderRule& rule, const RuleStart& start,
                               const SystemTime& after, const SystemTime& until, size_t limit,
                               bool skip_ahead) {
  std::vector<SystemTime> out;
  if (rule.rrule.empty() || limit == 0 || !ValidStart(start) || Key(after) >= Key(until)) {
    return out;
  }
  icalerror_clear_errno();
  const icalrecurrencetype recur = icalrecurrencetype_from_string(rule.rrule.c_str());
  const bool read = recur.freq != ICAL_NO_RECURRENCE && icalerrno == ICAL_NO_ERROR;
  icalerror_clear_errno();
  if (!read) return out;

  icaltimezone* zone = rule.all_day || rule.zone.empty()
                           ? nullptr
                           : icaltimezone_get_builtin_timezone(rule.zone.c_str());
  icaltimetype dtstart = icaltime_null_time();
  dtstart.year = start.first.year;
  dtstart.month = start.first.month;
  dtstart.day = start.first.day;
  dtstart.hour = start.hour;
  dtstart.minute = start.minute;
  dtstart.is_date = 0;
  // On the zone's own clock, so that an UNTIL in UTC is compared as the
  // moment it names.
  if (zone != nullptr) dtstart.zone = zone;

  // The window on the rule's own clock.
  const int margin = zone != nullptr ? kZoneMarginDays : 0;
  const SystemTime wall_after = ShiftDays(after, -margin);
  const SystemTime wall_until = ShiftDays(until, margin);

  icalrecur_iterator* it = icalrecur_iterator_new(recur, dtstart);
  if (it == nullptr) {
    icalerror_clear_errno();
    return out;
  }
  if (skip_ahead && recur.count == 0) {
    const icaltimetype from = PeriodStart(recur, wall_after);
    if (icaltime_compare(from, dtstart) > 0) {
      icaltimetype at = from;
      at.zone = dtstart.zone;
      if (icalrecur_iterator_set_start(it, at) == 0) {
        // libical would not move (past UNTIL): walk from the first day.
        icalrecur_iterator_free(it);
        it = icalrecur_iterator_new(recur, dtstart);
        if (it == nullptr) {
          icalerror_clear_errno();
          return out;
        }
      }
    }
  }
  for (int steps = 0; steps < kMaxSteps; ++steps) {
    const icaltimetype next = icalrecur_iterator_next(it);
    if (icaltime_is_null_time(next)) break;
    const SystemTime wall = FromIcal(next);
    if (Key(wall) > Key(wall_until)) break;
    if (Key(wall) <= Key(wall_after) || Skipped(rule, next)) continue;
    const SystemTime local = zone != nullptr ? ZoneToLocal(next, zone) : wall;
    if (Key(local) <= Key(after) || Key(local) > Key(until)) continue;
    out.push_back(local);
    if (zone == nullptr && out.size() >= limit) break;
  }
  icalrecur_iterator_free(it);
  icalerror_clear_errno();
  // Converted times keep their order except across a clock change; sorted
  // to be sure, then cut to the limit.
  std::sort(out.begin(), out.end(),
            [](const SystemTime& a, const SystemTime& b) { return Key(a) < Key(b); });
  if (out.size() > limit) out.resize(limit);
  return out;
}

}  // namespace rule_expansion_internal

std::vector<SystemTime> ExpandRule(const ReminderRule& rule, const RuleStart& start,
                                   const SystemTime& after, const SystemTime& until, size_t limit) {
  return rule_expansion_internal::Expand(rule, start, after, until, limit, true);
}

std::optional<SystemTime> LatestRuleOccurrence(const ReminderRule& rule, const RuleStart& start,
                                               const SystemTime& after, const SystemTime& until) {
  if (Key(after) >= Key(until)) return std::nullopt;
  // Most rules have an occurrence in the last weeks: look there first, then
  // further back, up to the whole window.
  for (const int64_t days : {8, 64, 400}) {
    SystemTime from = ShiftDays(until, -days);
    const bool whole = Key(from) <= Key(after);
    if (whole) from = after;
    const std::vector<SystemTime> found = ExpandRule(rule, start, from, until, 100000);
    if (!found.empty()) return found.back();
    if (whole) return std::nullopt;
  }
  const std::vector<SystemTime> found = ExpandRule(rule, start, after, until, 100000);
  if (found.empty()) return std::nullopt;
  return found.back();
}

}  // namespace mindwick
