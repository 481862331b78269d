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

const char* Unit(icalrecurrencetype_frequency freq) {
  switch (freq) {
    case ICAL_SECONDLY_RECURRENCE:
      return "second";
    case ICAL_MINUTELY_RECURRENCE:
      return "minute";
    case ICAL_HOURLY_RECURRENCE:
      return "hour";
    case ICAL_DAILY_RECURRENCE:
      return "day";
    case ICAL_WEEKLY_RECURRENCE:
      return "week";
    case ICAL_MONTHLY_RECURRENCE:
      return "month";
    default:
      return "year";
  }
}

constexpr const char* kNotMindwick = " is not a Mindwick recurrence";

// Fills the kind from the rule, the local start's weekday and day of month
// and the days the move into local time added; false with the reason.
bool ReadRule(const icalrecurrencetype& rule, int local_weekday, int local_day, long shift,
              EventReading* reading) {
  if (rule.interval > 1) {
    reading->why =
        "every " + std::to_string(rule.interval) + ' ' + Unit(rule.freq) + 's' + kNotMindwick;
    return false;
  }
  if (rule.count > 0) {
    reading->why = "ending after " + std::to_string(rule.count) + " times" + kNotMindwick;
    return false;
  }
  if (!icaltime_is_null_time(rule.until)) {
    char until[16];
    std::snprintf(until, sizeof until, "%04d-%02d-%02d", rule.until.year, rule.until.month,
                  rule.until.day);
    reading->why = std::string("ending on ") + until + kNotMindwick;
    return false;
  }
  const bool only_day_lists = Unset(rule.by_second) && Unset(rule.by_minute) &&
                              Unset(rule.by_hour) && Unset(rule.by_year_day) &&
                              Unset(rule.by_week_no) && Unset(rule.by_month) &&
                              Unset(rule.by_set_pos) && rule.rscale == nullptr;
  const int days = Count(rule.by_day, ICAL_BY_DAY_SIZE);
  const int month_days = Count(rule.by_month_day, ICAL_BY_MONTHDAY_SIZE);
  const std::string generic = RuleText(rule) + kNotMindwick;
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
      reading->why = "several days of the month are not a Mindwick recurrence";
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
      reading->why = "in local time it falls on another day of each month";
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
        reading->why = "in local time its days are not Monday to Friday";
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
                 : days + month_days == 0 ? std::string("every ") + Unit(rule.freq) + kNotMindwick
                                          : generic;
  return false;
}

// The start in local time; false with the reason.
bool LocalStart(icalcomponent* event, icaltimetype* local, long* shift, std::string* why) {
  icalproperty* prop = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
  if (prop == nullptr) {
    *why = "it has no start";
    return false;
  }
  const icaltimetype start = icalcomponent_get_dtstart(event);
  if (icaltime_is_null_time(start) || !icaltime_is_valid_time(start)) {
    *why = "its start is not a date and time";
    return false;
  }
  if (start.is_date) {
    *why = "it has no time of day";
    return false;
  }
  icalparameter* tzid = icalproperty_get_first_parameter(prop, ICAL_TZID_PARAMETER);
  if (tzid != nullptr && start.zone == nullptr) {
    *why = std::string("its time zone ") + OneLine(icalparameter_get_tzid(tzid)) + " is unknown";
    return false;
  }
  *local = start;
  *shift = 0;
  if (start.zone == nullptr) return true;  // floating: already local
  const std::time_t moment = icaltime_as_timet_with_zone(start, start.zone);
  std::tm tm{};
  if (localtime_r(&moment, &tm) == nullptr) {
    *why = "its start cannot be moved into local time";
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
bool Refused(icalcomponent* event, EventReading* reading) {
  if (icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY) != nullptr) {
    reading->why = "it changes one occurrence of a recurring event (RECURRENCE-ID)";
  } else if (icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY) != nullptr) {
    reading->why = "its recurrence has exceptions (EXDATE), which Mindwick cannot keep";
  } else if (icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY) != nullptr) {
    reading->why = "it has extra dates (RDATE), which Mindwick cannot keep";
  } else if (icalcomponent_count_properties(event, ICAL_RRULE_PROPERTY) > 1) {
    reading->why = "several recurrence rules are not a Mindwick recurrence";
  } else if (icalcomponent_count_properties(event, ICAL_EXRULE_PROPERTY) > 0) {
    reading->why = "its recurrence has exceptions (EXRULE), which Mindwick cannot keep";
  } else if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED) {
    reading->why = "it is cancelled";
  } else if (reading->entry.message.empty()) {
    reading->why = "it has no summary";
  }
  return !reading->why.empty();
}

}  // namespace

EventReading ReadEvent(icalcomponent_impl* event) {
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
  if (Refused(event, &reading)) return reading;

  icaltimetype local;
  long shift = 0;
  if (!LocalStart(event, &local, &shift, &reading.why)) return reading;
  if (local.year < 1 || local.year > 9999) {
    reading.why = "its year is outside 1 to 9999";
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
  ReadRule(icalproperty_get_rrule(rrule), weekday, local.day, shift, &reading);
  return reading;
}

}  // namespace mindwick
