#include "calendar/event_reading.h"

#include <libical/ical.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "calendar/calendar_text.h"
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

// Fills the kind from the rule, the local start's weekday and day of month
// and the days the move into local time added; false with the reason.
bool ReadRule(const icalrecurrencetype& rule, int local_weekday, int local_day, long shift,
              const ImportWords& words, EventReading* reading) {
  const auto not_ours = [&](const std::string& what) {
    return FillPattern(words.not_recurrence, {what});
  };
  if (rule.interval > 1) {
    reading->why =
        not_ours(FillPattern(words.every_n[Unit(rule.freq)], {std::to_string(rule.interval)}));
    return false;
  }
  if (rule.count > 0) {
    reading->why = not_ours(FillPattern(words.ending_after, {std::to_string(rule.count)}));
    return false;
  }
  if (!icaltime_is_null_time(rule.until)) {
    char until[16];
    std::snprintf(until, sizeof until, "%04d-%02d-%02d", rule.until.year, rule.until.month,
                  rule.until.day);
    reading->why = not_ours(FillPattern(words.ending_on, {until}));
    return false;
  }
  const bool only_day_lists = Unset(rule.by_second) && Unset(rule.by_minute) &&
                              Unset(rule.by_hour) && Unset(rule.by_year_day) &&
                              Unset(rule.by_week_no) && Unset(rule.by_month) &&
                              Unset(rule.by_set_pos) && rule.rscale == nullptr;
  const int days = Count(rule.by_day, ICAL_BY_DAY_SIZE);
  const int month_days = Count(rule.by_month_day, ICAL_BY_MONTHDAY_SIZE);
  const std::string generic = not_ours(RuleText(rule));
  if (!only_day_lists) {
    reading->why = generic;
    return false;
  }
  if (rule.freq == ICAL_DAILY_RECURRENCE && days == 0 && month_days == 0) {
    reading->entry.kind = EveryDay;
    return true;
  }
  if (rule.freq == ICAL_MONTHLY_RECURRENCE && days == 0) {
    if (month_days > 1) {
      reading->why = words.several_month_days;
      return false;
    }
    long day = local_day;
    if (month_days == 1) {
      if (rule.by_month_day[0] < 1) {
        reading->why = generic;
        return false;
      }
      day = rule.by_month_day[0] + shift;
    }
    if (day < 1 || day > 31) {
      reading->why = words.other_month_day;
      return false;
    }
    reading->entry.kind = DayOfMonth;
    reading->entry.day_of_month = std::to_string(day);
    return true;
  }
  if (rule.freq == ICAL_WEEKLY_RECURRENCE && month_days == 0) {
    // libical numbers the weekdays from Sunday = 1; a position (1MO) is no
    // weekly rule of ours.
    bool weekday_set[7] = {};
    for (int i = 0; i < days; ++i) {
      const int weekday = icalrecurrencetype_day_day_of_week(rule.by_day[i]) - 1;
      if (icalrecurrencetype_day_position(rule.by_day[i]) != 0 || weekday < 0 || weekday > 6) {
        reading->why = generic;
        return false;
      }
      weekday_set[weekday] = true;
    }
    int chosen = 0;
    for (const bool b : weekday_set) chosen += b ? 1 : 0;
    const bool monday_to_friday = chosen == 5 && !weekday_set[0] && !weekday_set[6];
    if (monday_to_friday) {
      if (shift != 0) {
        reading->why = words.not_monday_to_friday;
        return false;
      }
      reading->entry.kind = EveryWeekday;
      return true;
    }
    if (chosen > 1) {
      reading->why = generic;
      return false;
    }
    int weekday = local_weekday;
    if (chosen == 1) {
      for (int w = 0; w < 7; ++w) {
        if (weekday_set[w]) weekday = static_cast<int>(((w + shift) % 7 + 7) % 7);
      }
    }
    reading->entry.kind = DayOfWeek;
    WeekdayAbbrev(weekday, &reading->entry.weekday);
    return true;
  }
  reading->why = rule.freq == ICAL_NO_RECURRENCE ? generic
                 : days + month_days == 0        ? not_ours(words.every_one[Unit(rule.freq)])
                                                 : generic;
  return false;
}

// The start in local time; false with the reason.
bool LocalStart(icalcomponent* event, const ImportWords& words, icaltimetype* local, long* shift,
                std::string* why) {
  icalproperty* prop = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
  if (prop == nullptr) {
    *why = words.no_start;
    return false;
  }
  const icaltimetype start = icalcomponent_get_dtstart(event);
  if (icaltime_is_null_time(start) || !icaltime_is_valid_time(start)) {
    *why = words.start_not_date_time;
    return false;
  }
  if (start.is_date) {
    *why = words.no_time_of_day;
    return false;
  }
  icalparameter* tzid = icalproperty_get_first_parameter(prop, ICAL_TZID_PARAMETER);
  if (tzid != nullptr && start.zone == nullptr) {
    *why = FillPattern(words.unknown_zone, {OneLine(icalparameter_get_tzid(tzid))});
    return false;
  }
  *local = start;
  *shift = 0;
  if (start.zone == nullptr) return true;  // floating: already local
  const std::time_t moment = icaltime_as_timet_with_zone(start, start.zone);
  std::tm tm{};
  if (localtime_r(&moment, &tm) == nullptr) {
    *why = words.cannot_move;
    return false;
  }
  *local = icaltime_null_time();
  local->year = tm.tm_year + 1900;
  local->month = tm.tm_mon + 1;
  local->day = tm.tm_mday;
  local->hour = tm.tm_hour;
  local->minute = tm.tm_min;
  local->second = tm.tm_sec;
  *shift = DayCount(local->year, local->month, local->day) -
           DayCount(start.year, start.month, start.day);
  return true;
}

// Refusals that need no look at the start or the rule.
bool Refused(icalcomponent* event, const ImportWords& words, EventReading* reading) {
  if (icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY) != nullptr) {
    reading->why = words.changes_occurrence;
  } else if (icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY) != nullptr) {
    reading->why = words.has_exdate;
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

}  // namespace

EventReading ReadEvent(icalcomponent_impl* event, const ImportWords& words) {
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

  icaltimetype local;
  long shift = 0;
  if (!LocalStart(event, words, &local, &shift, &reading.why)) return reading;
  if (local.year < 1 || local.year > 9999) {
    reading.why = words.year_outside;
    return reading;
  }
  char time[8];
  std::snprintf(time, sizeof time, "%02d:%02d", local.hour, local.minute);
  reading.entry.time = time;

  icalproperty* rrule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
  if (rrule == nullptr) {
    reading.entry.kind = SpecificDate;
    reading.entry.date = CalendarDate{local.year, local.month, local.day};
    return reading;
  }
  const int weekday = icaltime_day_of_week(local) - 1;
  ReadRule(icalproperty_get_rrule(rrule), weekday, local.day, shift, words, &reading);
  return reading;
}

}  // namespace mindwick
