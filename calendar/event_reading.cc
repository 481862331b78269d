#include "calendar/event_reading.h"

#include <libical/ical.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <set>
#include <vector>

#include "calendar/calendar_text.h"
#include "calendar/rule_until.h"
#include "reminders/reminder_row.h"
#include "reminders/reminder_text.h"
#include "text/utf8.h"

namespace mindwick {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date.
long DayCount(int y, int m, int d) {
  y -= m <= 2 ? 1 : 0;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

CalendarDay DayOf(const icaltimetype& t) { return {t.year, t.month, t.day}; }

std::string OneLine(const std::string& text) {
  std::string out = ValidUtf8(text);
  for (char& c : out) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  }
  return out;
}

std::string RuleText(const icalrecurrencetype& rule) {
  char* text = icalrecurrencetype_as_string_r(const_cast<icalrecurrencetype*>(&rule));
  std::string out = text != nullptr ? text : "this rule";
  std::free(text);
  return out;
}

bool Unset(const short* list) { return list[0] == ICAL_RECURRENCE_ARRAY_MAX; }

int Count(const short* list, int size) {
  int n = 0;
  while (n < size && list[n] != ICAL_RECURRENCE_ARRAY_MAX) ++n;
  return n;
}

// The unit's index in ImportWords::every_n and every_one.
size_t Unit(icalrecurrencetype_frequency freq) {
  switch (freq) {
    case ICAL_SECONDLY_RECURRENCE:
      return 0;
    case ICAL_MINUTELY_RECURRENCE:
      return 1;
    case ICAL_HOURLY_RECURRENCE:
      return 2;
    case ICAL_DAILY_RECURRENCE:
      return 3;
    case ICAL_WEEKLY_RECURRENCE:
      return 4;
    case ICAL_MONTHLY_RECURRENCE:
      return 5;
    default:
      return 6;
  }
}

// Why a rule can be no reminder's at all (more than once a day, or a
// calendar scale other than the Gregorian), or "".
std::string RuleRefusal(const icalrecurrencetype& rule, const ImportWords& words) {
  const auto not_ours = [&](const std::string& what) {
    return FillPattern(words.not_recurrence, {what});
  };
  if (rule.freq == ICAL_SECONDLY_RECURRENCE || rule.freq == ICAL_MINUTELY_RECURRENCE ||
      rule.freq == ICAL_HOURLY_RECURRENCE) {
    return not_ours(rule.interval > 1 ? FillPattern(words.every_n[Unit(rule.freq)],
                                                    {std::to_string(rule.interval)})
                                      : words.every_one[Unit(rule.freq)]);
  }
  if (rule.freq == ICAL_NO_RECURRENCE || !Unset(rule.by_second) || !Unset(rule.by_minute) ||
      !Unset(rule.by_hour) || rule.rscale != nullptr) {
    return not_ours(RuleText(rule));
  }
  return "";
}

// Fills the kind when the rule, read in local time (the local start's
// weekday and day of month, and the days the move into local time added),
// is one of the five kinds; false when it is not.
bool FiveKinds(const icalrecurrencetype& rule, int local_weekday, int local_day, long shift,
               ReminderEntry* entry) {
  if (rule.interval > 1 || rule.count > 0 || !icaltime_is_null_time(rule.until)) return false;
  const bool only_day_lists = Unset(rule.by_year_day) && Unset(rule.by_week_no) &&
                              Unset(rule.by_month) && Unset(rule.by_set_pos);
  if (!only_day_lists) return false;
  const int days = Count(rule.by_day, ICAL_BY_DAY_SIZE);
  const int month_days = Count(rule.by_month_day, ICAL_BY_MONTHDAY_SIZE);
  if (rule.freq == ICAL_DAILY_RECURRENCE && days == 0 && month_days == 0) {
    entry->kind = EveryDay;
    return true;
  }
  if (rule.freq == ICAL_MONTHLY_RECURRENCE && days == 0 && month_days <= 1) {
    long day = local_day;
    if (month_days == 1) {
      if (rule.by_month_day[0] < 1) return false;
      day = rule.by_month_day[0] + shift;
    }
    if (day < 1 || day > 31) return false;
    entry->kind = DayOfMonth;
    entry->day_of_month = std::to_string(day);
    return true;
  }
  if (rule.freq == ICAL_WEEKLY_RECURRENCE && month_days == 0) {
    // libical numbers the weekdays from Sunday = 1; a position (1MO) is no
    // weekly rule of ours.
    bool weekday_set[7] = {};
    for (int i = 0; i < days; ++i) {
      const int weekday = icalrecurrencetype_day_day_of_week(rule.by_day[i]) - 1;
      if (icalrecurrencetype_day_position(rule.by_day[i]) != 0 || weekday < 0 || weekday > 6) {
        return false;
      }
      weekday_set[weekday] = true;
    }
    int chosen = 0;
    for (const bool b : weekday_set) chosen += b ? 1 : 0;
    if (chosen == 5 && !weekday_set[0] && !weekday_set[6]) {
      if (shift != 0) return false;
      entry->kind = EveryWeekday;
      return true;
    }
    if (chosen > 1) return false;
    int weekday = local_weekday;
    if (chosen == 1) {
      for (int w = 0; w < 7; ++w) {
        if (weekday_set[w]) weekday = static_cast<int>(((w + shift) % 7 + 7) % 7);
      }
    }
    entry->kind = DayOfWeek;
    WeekdayAbbrev(weekday, &entry->weekday);
    return true;
  }
  return false;
}

// A moment given in a zone as local time; false when the C library cannot.
bool MoveToLocal(const icaltimetype& wall, icaltimezone* zone, icaltimetype* local) {
  const std::time_t moment = icaltime_as_timet_with_zone(wall, zone);
  std::tm tm{};
  if (localtime_r(&moment, &tm) == nullptr) return false;
  *local = icaltime_null_time();
  local->year = tm.tm_year + 1900;
  local->month = tm.tm_mon + 1;
  local->day = tm.tm_mday;
  local->hour = tm.tm_hour;
  local->minute = tm.tm_min;
  local->second = tm.tm_sec;
  return true;
}

// How the start's time of day in its zone lands in local time.
struct LocalMove {
  int hour = 0;
  int minute = 0;
  long shift = 0;  // days added
  friend bool operator==(const LocalMove&, const LocalMove&) = default;
};

// The move of the start's time of day into local time when it is the same
// on every day of the year from `from`: the zone changes its clocks on the
// local zone's dates (or neither does). Nothing when it moves.
std::optional<LocalMove> SteadyMove(const icaltimetype& start, icaltimezone* zone,
                                    const CalendarDay& from) {
  std::optional<LocalMove> steady;
  icaltimetype day = start;
  day.year = from.year;
  day.month = from.month;
  day.day = from.day;
  for (int i = 0; i < 366; ++i) {
    icaltimetype local;
    if (!MoveToLocal(day, zone, &local)) return std::nullopt;
    const LocalMove move{
        local.hour, local.minute,
        DayCount(local.year, local.month, local.day) - DayCount(day.year, day.month, day.day)};
    if (steady && !(*steady == move)) return std::nullopt;
    steady = move;
    icaltime_adjust(&day, 1, 0, 0, 0);
  }
  return steady;
}

CalendarDay LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

// The alarms before the start as minutes ahead of the reminder's own
// alarm: nearest first, at most kMaxWarnings, each within four weeks. An
// alarm at the start (or, for a whole day, during the day) is the
// reminder's own; one after it, an absolute one or one tied to the end is
// not kept. Mail and program alarms are no alarms to show.
std::vector<int> Warnings(icalcomponent* event, bool all_day, int all_day_minutes) {
  std::set<int> minutes;
  for (icalcomponent* alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT);
       alarm != nullptr; alarm = icalcomponent_get_next_component(event, ICAL_VALARM_COMPONENT)) {
    icalproperty* action = icalcomponent_get_first_property(alarm, ICAL_ACTION_PROPERTY);
    if (action != nullptr && (icalproperty_get_action(action) == ICAL_ACTION_EMAIL ||
                              icalproperty_get_action(action) == ICAL_ACTION_PROCEDURE)) {
      continue;
    }
    icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
    if (trigger == nullptr) continue;
    icalparameter* related = icalproperty_get_first_parameter(trigger, ICAL_RELATED_PARAMETER);
    if (related != nullptr && icalparameter_get_related(related) == ICAL_RELATED_END) continue;
    const icaltriggertype when = icalproperty_get_trigger(trigger);
    if (!icaltime_is_null_time(when.time)) continue;
    const long seconds = icaldurationtype_as_int(when.duration);  // negative: before
    if (all_day && seconds >= 0) continue;
    const long before = (all_day ? all_day_minutes * 60L : 0L) - seconds;
    if (before <= 0) continue;
    const long m = (before + 59) / 60;
    if (m <= kMaxWarningMinutes) minutes.insert(static_cast<int>(m));
  }
  std::vector<int> out(minutes.begin(), minutes.end());
  if (out.size() > static_cast<size_t>(kMaxWarnings)) out.resize(kMaxWarnings);
  return out;
}

// The days the EXDATEs take out, as days of the start's zone, from today
// on (a past one changes nothing); false when they do not fit the column.
bool ExceptDays(icalcomponent* event, const icaltimetype& start, const CalendarDay& today,
                std::vector<CalendarDay>* days) {
  std::set<CalendarDay> found;
  for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY);
       p != nullptr; p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
    icaltimetype t = icalproperty_get_datetime_with_component(p, event);
    if (icaltime_is_null_time(t) || !icaltime_is_valid_time(t)) continue;
    if (!t.is_date && t.zone != nullptr && start.zone != nullptr) {
      t = icaltime_convert_to_zone(t, const_cast<icaltimezone*>(start.zone));
    }
    const CalendarDay day = DayOf(t);
    if (day.year < 1 || day.year > 9999 || day < today) continue;
    found.insert(day);
  }
  days->assign(found.begin(), found.end());
  return ExceptText(*days).size() < static_cast<size_t>(kExceptWidth);
}

// True when a rule that ends (COUNT or UNTIL) has no occurrence from today
// on. libical's iterator decides; a rule it cannot finish within the bound
// counts as one that goes on.
bool EndsBeforeToday(const icalrecurrencetype& rule, const icaltimetype& start,
                     const CalendarDay& today) {
  if (rule.count <= 0 && icaltime_is_null_time(rule.until)) return false;
  icalrecur_iterator* it = icalrecur_iterator_new(rule, start);
  if (it == nullptr) return false;
  bool ended = false;
  for (int i = 0; i < 100000; ++i) {
    const icaltimetype next = icalrecur_iterator_next(it);
    if (icaltime_is_null_time(next)) {
      ended = true;
      break;
    }
    if (!(DayOf(next) < today)) break;
  }
  icalrecur_iterator_free(it);
  icalerror_clear_errno();
  return ended;
}

bool SafeZoneName(const std::string& name) {
  if (name.empty() || name.size() >= static_cast<size_t>(kZoneWidth) || name[0] == '/' ||
      name.find("..") != std::string::npos) {
    return false;
  }
  for (const char c : name) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                    c == '/' || c == '_' || c == '-' || c == '+' || c == '.';
    if (!ok) return false;
  }
  return true;
}

// Refusals that need no look at the start or the rule.
bool Refused(icalcomponent* event, const ImportWords& words, EventReading* reading) {
  if (icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY) != nullptr) {
    reading->why = words.changes_occurrence;
  } else if (icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY) != nullptr) {
    reading->why = words.has_rdate;
  } else if (icalcomponent_count_properties(event, ICAL_RRULE_PROPERTY) > 1) {
    reading->why = words.several_rules;
  } else if (icalcomponent_count_properties(event, ICAL_EXRULE_PROPERTY) > 0) {
    reading->why = words.has_exrule;
  } else if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED) {
    reading->why = words.cancelled;
  } else if (reading->entry.message.empty()) {
    reading->why = words.no_summary;
  }
  return !reading->why.empty();
}

void SetTime(int hour, int minute, ReminderEntry* entry) {
  char time[8];
  std::snprintf(time, sizeof time, "%02d:%02d", hour, minute);
  entry->time = time;
}

}  // namespace

std::string IanaZoneName(icaltimezone* zone) {
  if (zone == nullptr) return "";
  if (zone == icaltimezone_get_utc_timezone()) return "UTC";
  std::vector<std::string> names;
  // The location libical's own VTIMEZONEs carry; icaltimezone_get_location
  // is not used, as it gives freed memory for the zones of the zone data.
  icalcomponent* component = icaltimezone_get_component(zone);
  for (icalproperty* p = component != nullptr
                             ? icalcomponent_get_first_property(component, ICAL_X_PROPERTY)
                             : nullptr;
       p != nullptr; p = icalcomponent_get_next_property(component, ICAL_X_PROPERTY)) {
    const char* name = icalproperty_get_x_name(p);
    const char* value = icalproperty_get_x(p);
    if (name != nullptr && value != nullptr && std::string(name) == "X-LIC-LOCATION") {
      names.push_back(value);
    }
  }
  const char* tzid = icaltimezone_get_tzid(zone);
  if (tzid != nullptr) {
    const std::string id = tzid;
    names.push_back(id);
    for (size_t at = id.find('/'); at != std::string::npos; at = id.find('/', at + 1)) {
      names.push_back(id.substr(at + 1));
    }
  }
  for (const std::string& name : names) {
    if (name == "UTC" || name == "Etc/UTC") return name;
    if (SafeZoneName(name) && icaltimezone_get_builtin_timezone(name.c_str()) != nullptr) {
      return name;
    }
  }
  return "";
}

EventReading ReadEvent(icalcomponent_impl* event, const ImportWords& words,
                       const EventContext& context) {
  EventReading reading;
  const char* uid = icalcomponent_get_uid(event);
  if (uid != nullptr) reading.uid = uid;
  const char* summary = icalcomponent_get_summary(event);
  const std::string text = CalendarText(summary != nullptr ? summary : "");
  reading.name = OneLine(!text.empty() ? text : reading.uid);
  // Cut here rather than in the row builder, so that white space the cut
  // leaves at the end goes too, as a calendar would drop it.
  reading.entry.message = CalendarText(CutUtf8(text, kMaxMessageChars));
  reading.cut = reading.entry.message.size() < text.size();
  if (Refused(event, words, &reading)) return reading;

  icalproperty* start_property = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
  if (start_property == nullptr) {
    reading.why = words.no_start;
    return reading;
  }
  const icaltimetype start = icalcomponent_get_dtstart(event);
  if (icaltime_is_null_time(start) || !icaltime_is_valid_time(start)) {
    reading.why = words.start_not_date_time;
    return reading;
  }
  icalparameter* tzid = icalproperty_get_first_parameter(start_property, ICAL_TZID_PARAMETER);
  const std::string zone_given = tzid != nullptr ? OneLine(icalparameter_get_tzid(tzid)) : "";
  if (tzid != nullptr && start.zone == nullptr && !start.is_date) {
    reading.why = FillPattern(words.unknown_zone, {zone_given});
    return reading;
  }
  if (start.year < 1 || start.year > 9999) {
    reading.why = words.year_outside;
    return reading;
  }
  const bool all_day = start.is_date != 0;
  icaltimezone* zone = all_day ? nullptr : const_cast<icaltimezone*>(start.zone);
  reading.rule.warnings = Warnings(event, all_day, context.all_day_minutes);
  // Without a day of the import, nothing counts as past.
  const CalendarDay past_before = context.today ? *context.today : CalendarDay{1, 1, 1};

  icalproperty* rrule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
  if (rrule == nullptr) {
    reading.entry.kind = SpecificDate;
    if (all_day) {
      reading.rule.all_day = true;
      reading.entry.date = CalendarDate{start.year, start.month, start.day};
      reading.entry.time = "00:00";
      return reading;
    }
    icaltimetype local = start;
    if (zone != nullptr && !MoveToLocal(start, zone, &local)) {
      reading.why = words.cannot_move;
      return reading;
    }
    if (local.year < 1 || local.year > 9999) {
      reading.why = words.year_outside;
      return reading;
    }
    reading.entry.date = CalendarDate{local.year, local.month, local.day};
    SetTime(local.hour, local.minute, &reading.entry);
    return reading;
  }

  const icalrecurrencetype rule = icalproperty_get_rrule(rrule);
  reading.why = RuleRefusal(rule, words);
  if (!reading.why.empty()) return reading;
  std::vector<CalendarDay> except;
  if (!ExceptDays(event, start, past_before, &except)) {
    reading.why = words.too_many_except;
    return reading;
  }

  // One of the five kinds, in local time, when nothing is skipped and its
  // local time never moves.
  std::optional<LocalMove> move;
  if (!all_day) {
    const CalendarDay start_day = DayOf(start);
    move = zone == nullptr
               ? std::optional<LocalMove>(LocalMove{start.hour, start.minute, 0})
               : SteadyMove(start, zone,
                            std::max(start_day, context.today ? *context.today : LocalToday()));
  }
  if (move && except.empty()) {
    icaltimetype local = start;
    local.zone = nullptr;
    icaltime_adjust(&local, static_cast<int>(move->shift), 0, 0, 0);
    const int weekday = icaltime_day_of_week(local) - 1;
    if (FiveKinds(rule, weekday, local.day, move->shift, &reading.entry)) {
      if (local.year < 1 || local.year > 9999) {
        reading.why = words.year_outside;
        return reading;
      }
      SetTime(move->hour, move->minute, &reading.entry);
      return reading;
    }
  }

  // A rule row: the rule on the start's own day and time, in its zone.
  icaltimetype first = start;
  if (zone != nullptr) {
    reading.rule.zone = IanaZoneName(zone);
    if (reading.rule.zone.empty()) {
      if (!move || move->shift != 0) {
        reading.why = FillPattern(words.zone_not_iana, {zone_given});
        return reading;
      }
      // A zone without a name, but one whose time of day lands on the same
      // local time and day all year: the rule is kept in local time.
      first.hour = move->hour;
      first.minute = move->minute;
    }
  }
  // Its end in the value type of the start as the row keeps it, so the rule
  // is stored as an export writes it.
  icalrecurrencetype kept = rule;
  MatchUntil(first, reading.rule.zone.empty() ? nullptr : zone, &kept);
  const std::string rule_text = RuleText(kept);
  const std::string problem = RuleProblem(rule_text);
  if (!problem.empty()) {
    reading.why = FillPattern(words.rule_not_kept, {problem});
    return reading;
  }
  if (context.today && EndsBeforeToday(rule, start, *context.today)) {
    reading.why = words.series_over;
    return reading;
  }
  reading.by_rule = true;
  reading.rule.rrule = rule_text;
  reading.rule.all_day = all_day;
  reading.rule.except = except;
  reading.entry.kind = SpecificDate;
  reading.entry.date = CalendarDate{first.year, first.month, first.day};
  if (all_day) {
    reading.entry.time = "00:00";
  } else {
    SetTime(first.hour, first.minute, &reading.entry);
  }
  return reading;
}

BuiltReminder BuildImportedRow(const EventReading& reading) {
  ReminderEntry entry = reading.entry;
  if (reading.by_rule) entry.kind = ByRule;
  return BuildReminderRow(entry);
}

}  // namespace mindwick
