/*
 * Builds the text of one calendar from reminder rows and, as a separate step, writes such a text
 * to disk. ExportTable walks the live records, decodes them into three parallel lists and passes
 * these to ExportCalendar. That function grows a single libical tree: for each row it finds the
 * first day, resolves the zone, creates the event and adds its rule, skipped days and alarms. An
 * event joins the calendar only after its last part is in place; a row that fails is listed with a
 * reason and the others go on. The caller then hands the finished text to WriteCalendarFile.
 */
#include "calendar/calendar_export.h"

#include "reminders/reminder_record.h"

#include <libical/ical.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>

#include "calendar/calendar_text.h"
#include "calendar/event_reading.h"
#include "calendar/ical_component.h"
#include "calendar/reminder_uid.h"
#include "calendar/rule_until.h"
#include "platform/whole_file.h"
#include "reminders/reminder_scan.h"
#include "table/date_time_math.h"
#include "text/utf8.h"

namespace mindwick {
namespace {

// Shared by ExportWorkingName and WriteCalendarFile, so the name reported is formed from the same
// suffix as the file written.
constexpr const char* kExportSuffix = ".export-";

struct Date {
  int year, month, day;
};

// The month is checked before MonthLength is asked about it, so an out-of-range month never gets
// there.
bool ValidDate(const Date& d) {
  return d.year >= 1 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
         d.day <= MonthLength(d.month, d.year);
}

// Expects a valid date. From 31 December 2026 the day passes the month's length and becomes 1, the
// month passes 12 and becomes 1, and the year becomes 2027.
Date NextDay(Date d) {
  if (++d.day > MonthLength(d.month, d.year)) {
    d.day = 1;
    if (++d.month > 12) {
      d.month = 1;
      ++d.year;
    }
  }
  return d;
}

// Whether the recurring reminder falls on d.
bool Holds(const ReminderRow& row, const Date& d) {
  // Weekdays count from Sunday = 0, so Monday to Friday are 1 to 5.
  const int weekday = WeekdayOfDate(d.year, d.month, d.day);
  switch (row.frequency) {
    case DayOfMonth:
      return d.day == row.day_number;
    case DayOfWeek:
      return weekday == row.day_number;
    case EveryWeekday:
      return weekday >= 1 && weekday <= 5;
    default:
      return true;
  }
}

// The event's first day, or nothing when the row cannot be an event.
bool StartDate(const ReminderRow& row, const SystemTime& today, Date* start, std::string* why) {
  // Checked first and for each kind, whole-day reminders included.
  if (row.hour < 0 || row.hour > 23 || row.minute < 0 || row.minute > 59) {
    *why = "its time of day is out of range";
    return false;
  }
  if (row.frequency == SpecificDate) {
    *start = {row.year, row.month, row.day};
    if (!ValidDate(*start)) *why = "its date is not a real date";
    // The answer is whether a reason was set, so the caller must pass in an empty string.
    return why->empty();
  }
  if (row.frequency == ByRule) {
    *start = {row.year, row.month, row.day};
    if (!ValidDate(*start)) *why = "its rule's first day is not a real date";
    return why->empty();
  }
  // Compares the kinds by their numeric order. ByRule has already returned above, so it need not
  // lie within this range.
  if (row.frequency < SpecificDate || row.frequency > EveryWeekday) {
    *why = "it is of no known kind";
    return false;
  }
  // Without this check a day such as 32 would never match, and the search below would end on an
  // arbitrary date.
  if ((row.frequency == DayOfMonth && (row.day_number < 1 || row.day_number > 31)) ||
      (row.frequency == DayOfWeek && (row.day_number < 0 || row.day_number > 6))) {
    *why = "its day is out of range";
    return false;
  }
  // Every day of the month from 1 to 31 comes within two months.
  Date d{today.wYear, today.wMonth, today.wDay};
  // Stops at the first day that fits, which may be today. A long case is day 31 sought from 1
  // June: June has none, and 31 July is reached after 60 steps, within the limit of 62.
  for (int i = 0; i < 62 && !Holds(row, d); ++i) d = NextDay(d);
  *start = d;
  return true;
}

icalrecurrencetype_weekday IcalWeekday(int weekday) {
  // Mindwick counts from Sunday = 0, libical from Sunday = 1.
  return static_cast<icalrecurrencetype_weekday>(weekday + 1);
}

// The event's RRULE; false when a stored rule cannot be read.
bool AddRule(const ReminderRow& row, const ReminderRule& stored, const icaltimetype& start,
             icaltimezone* zone, icalcomponent* event) {
  if (row.frequency == SpecificDate) return true;
  icalrecurrencetype rule;
  // Marks the by-day and by-month-day lists as empty, so the code below need only fill the leading
  // entries.
  icalrecurrencetype_clear(&rule);
  if (row.frequency == ByRule) {
    if (!RuleProblem(stored.rrule).empty()) return false;
    rule = icalrecurrencetype_from_string(stored.rrule.c_str());
    // A failed parse leaves libical's error number set; clearing it keeps a bad rule from looking
    // like an error of a later call. The frequency tested next still shows the failure.
    icalerror_clear_errno();
    if (rule.freq == ICAL_NO_RECURRENCE) return false;
    // Has to happen before the property is made, because the property takes its own copy of the
    // rule.
    MatchUntil(start, zone, &rule);
    icalcomponent_add_property(event, icalproperty_new_rrule(rule));
    return true;
  }
  switch (row.frequency) {
    case DayOfMonth:
      rule.freq = ICAL_MONTHLY_RECURRENCE;
      rule.by_month_day[0] = row.day_number;
      break;
    case DayOfWeek:
      rule.freq = ICAL_WEEKLY_RECURRENCE;
      rule.by_day[0] = static_cast<short>(IcalWeekday(row.day_number));
      break;
    case EveryWeekday:
      rule.freq = ICAL_WEEKLY_RECURRENCE;
      // Monday to Friday, 1 to 5 here, become libical's 2 to 6 in by_day[0] to by_day[4].
      for (int w = 1; w <= 5; ++w) rule.by_day[w - 1] = static_cast<short>(IcalWeekday(w));
      break;
    default:
      rule.freq = ICAL_DAILY_RECURRENCE;
  }
  icalcomponent_add_property(event, icalproperty_new_rrule(rule));
  return true;
}

// A date, or a date and time in the zone (UTC written with Z, any other with
// its TZID, none floating), as DTSTART and EXDATE take it.
icalproperty* WithZone(icalproperty* property, const std::string& zone_name) {
  // UTC gets no TZID because Moment has already marked the value itself as UTC. The property comes
  // back unchanged otherwise, so the call can wrap its creation.
  if (!zone_name.empty() && zone_name != "UTC") {
    icalproperty_add_parameter(property, icalparameter_new_tzid(zone_name.c_str()));
  }
  return property;
}

icaltimetype Moment(const Date& day, const ReminderRow& row, bool all_day, icaltimezone* zone) {
  icaltimetype t = icaltime_null_time();
  t.year = day.year;
  t.month = day.month;
  t.day = day.day;
  if (all_day) {
    // Makes the value a plain date; the row's hour and minute are left out.
    t.is_date = 1;
    return t;
  }
  t.hour = row.hour;
  t.minute = row.minute;
  // Only UTC is set on the value, which makes libical write the trailing Z. For another zone the
  // local time stays as it is, and WithZone names the zone.
  if (zone == icaltimezone_get_utc_timezone()) t.zone = zone;
  return t;
}

// The trigger is relative to the event's start: 0 fires at it, -900 fifteen minutes before. The
// event owns the alarm once it is added.
void AddAlarm(icalcomponent* event, const std::string& message, int trigger_seconds) {
  icalcomponent* alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
  icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
  icalcomponent_add_property(alarm, icalproperty_new_description(message.c_str()));
  icalcomponent_add_property(alarm,
                             icalproperty_new_trigger(icaltriggertype_from_int(trigger_seconds)));
  icalcomponent_add_component(event, alarm);
}

// The zone of a stored name, and its VTIMEZONE added to the calendar once,
// under that name. Null when the zone data does not know the name.
icaltimezone* ExportZone(const std::string& name, icalcomponent* calendar,
                         std::map<std::string, icaltimezone*>* added) {
  // UTC times are written with Z and need no VTIMEZONE.
  if (name == "UTC") return icaltimezone_get_utc_timezone();
  const auto found = added->find(name);
  if (found != added->end()) return found->second;
  icaltimezone* zone = icaltimezone_get_builtin_timezone(name.c_str());
  icalcomponent* definition = zone != nullptr ? icaltimezone_get_component(zone) : nullptr;
  if (definition == nullptr) return nullptr;
  // The built-in definition belongs to libical and is shared, so the TZID is changed on a copy,
  // which the calendar then owns.
  icalcomponent* copy = icalcomponent_new_clone(definition);
  // libical's own TZID carries a prefix of its project; other calendars
  // know the zone by its plain IANA name.
  icalproperty* tzid = icalcomponent_get_first_property(copy, ICAL_TZID_PROPERTY);
  if (tzid != nullptr) icalproperty_set_tzid(tzid, name.c_str());
  icalcomponent_add_component(calendar, copy);
  added->emplace(name, zone);
  return zone;
}

std::string Describe(int record, const ReminderRow& row) {
  return "reminder " + std::to_string(record) + " (\"" + ValidUtf8(row.Message()) + "\")";
}

}  // namespace

ExportResult ExportCalendar(const std::vector<ReminderRow>& rows, const SystemTime& today,
                            std::time_t stamp, const std::vector<std::string>* uids,
                            const std::vector<ReminderRule>* rules, int all_day_minutes) {
  ExportResult result;
  IcalComponent calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
  icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
  icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Mindwick//Reminders//EN"));
  icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
  const icaltimetype dtstamp =
      icaltime_from_timet_with_zone(stamp, 0, icaltimezone_get_utc_timezone());
  std::map<std::string, icaltimezone*> zones;  // the VTIMEZONEs written

  std::map<std::string, int> seen;  // content key -> copies so far
  for (size_t i = 0; i < rows.size(); ++i) {
    const ReminderRow& row = rows[i];
    static const ReminderRule kNone;
    // A missing or shorter list counts as empty rules, so such a row is exported by its kind
    // alone.
    const ReminderRule& rule = rules != nullptr && i < rules->size() ? (*rules)[i] : kNone;
    Date start{};
    std::string why;
    icaltimezone* zone = nullptr;
    if (!StartDate(row, today, &start, &why)) {
      result.skipped.push_back(Describe(static_cast<int>(i), row) + ": " + why);
      continue;
    }
    // A whole-day event is a date without a time, so its zone is neither looked up nor written.
    if (!rule.zone.empty() && !rule.all_day) {
      zone = ExportZone(rule.zone, calendar.get(), &zones);
      if (zone == nullptr) {
        result.skipped.push_back(Describe(static_cast<int>(i), row) + ": its time zone " +
                                 ValidUtf8(rule.zone) + " is unknown");
        continue;
      }
    }
    const std::string zone_name = zone != nullptr ? rule.zone : "";
    const std::string message = CalendarText(row.Message());
    // Numbers reminders with the same content 1, 2 and so on, so that ReminderUid can tell the
    // copies apart. Rows with their own identity are counted too.
    const int occurrence = ++seen[ReminderContentKey(row, rule)];

    IcalComponent event(icalcomponent_new(ICAL_VEVENT_COMPONENT));
    const bool own = uids != nullptr && i < uids->size() && !(*uids)[i].empty();
    const std::string uid = own ? (*uids)[i] : ReminderUid(row, occurrence, rule);
    icalcomponent_add_property(event.get(), icalproperty_new_uid(uid.c_str()));
    icalcomponent_add_property(event.get(), icalproperty_new_dtstamp(dtstamp));
    const icaltimetype dtstart = Moment(start, row, rule.all_day, zone);
    icalcomponent_add_property(event.get(), WithZone(icalproperty_new_dtstart(dtstart), zone_name));
    if (!AddRule(row, rule, dtstart, zone, event.get())) {
      result.skipped.push_back(Describe(static_cast<int>(i), row) + ": its rule cannot be read");
      // Takes the count back, so an event that was not written does not shift the number of a
      // later copy.
      --seen[ReminderContentKey(row, rule)];
      continue;
    }
    if (row.frequency != SpecificDate) {
      for (const CalendarDay& day : rule.except) {
        // Built with the same time and zone as DTSTART, since an EXDATE removes an occurrence only
        // when it matches that occurrence's start.
        const icaltimetype skipped =
            Moment(Date{day.year, day.month, day.day}, row, rule.all_day, zone);
        icalcomponent_add_property(event.get(),
                                   WithZone(icalproperty_new_exdate(skipped), zone_name));
      }
    }
    icalcomponent_add_property(event.get(), icalproperty_new_summary(message.c_str()));
    // The reminder's own alarm at its start (a whole day's at the time whole
    // days fire), and one before it for each warning.
    const int own_alarm = rule.all_day ? all_day_minutes * 60 : 0;
    AddAlarm(event.get(), message, own_alarm);
    // Warnings count back from the reminder's own alarm, not from midnight. With whole days firing
    // at 540 minutes that alarm is at 32400 seconds, and a 60-minute warning at 32400 - 3600 =
    // 28800, or 08:00.
    for (const int minutes : rule.warnings)
      AddAlarm(event.get(), message, own_alarm - minutes * 60);
    // release hands the event to the calendar, which frees it from now on. On the earlier continue
    // paths the event is still owned here.
    icalcomponent_add_component(calendar.get(), event.release());
    ++result.exported;
  }
  // The _r form returns a buffer that belongs to the caller, hence the free after the copy.
  char* text = icalcomponent_as_ical_string_r(calendar.get());
  result.text = text;
  std::free(text);
  return result;
}

bool ExportTable(TableFile* table, const SystemTime& today, std::time_t stamp, ExportResult* result,
                 int all_day_minutes) {
  // An empty query with QueryNew selects the live records; a negative count means it failed.
  if (!IsReminderTable(*table) || table->Query("", QueryNew) < 0) return false;
  std::vector<ReminderRow> rows;
  std::vector<std::string> uids;
  std::vector<ReminderRule> rules;
  const int size = table->RowSize();
  for (const uint8_t* data = table->First(); data != nullptr; data = table->Next()) {
    ReminderRecord rec = DecodeRecord(data, size);
    // Each record adds one entry to each list, so an index means the same reminder in all three,
    // as ExportCalendar expects.
    rows.push_back(rec.row);
    uids.push_back(std::move(rec.uid));
    rules.push_back(std::move(rec.rule));
  }
  // A walk that stops short of the end met a record it could not read: a
  // calendar of the rest would pass for the whole table.
  if (!table->WalkReachedEnd()) return false;
  *result = ExportCalendar(rows, today, stamp, &uids, &rules, all_day_minutes);
  // True means the whole table was read. Rows that could not become events do not make this false;
  // they are in result->skipped.
  return true;
}

std::string ExportWorkingName(const std::string& path) {
  return WorkingNameFor(path, kExportSuffix);
}

// On failure the reason comes from errno, so nothing that might change it may come between
// ReplaceFileWhole and the message. On success error is left untouched.
bool WriteCalendarFile(const std::string& path, const std::string& text, std::string* error) {
  // The working file is readable by the owner alone: it holds the
  // reminders. A file being replaced keeps its permissions.
  if (!ReplaceFileWhole(path, text, FileMode::kKeep, kExportSuffix)) {
    *error = std::string("cannot be written: ") + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace mindwick
