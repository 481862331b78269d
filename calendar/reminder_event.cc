/*
 * Turns one reminder into calendar text and reads such text back. Writing goes through
 * ExportCalendar, and the result is parsed again only when an acknowledged moment has to be added
 * to its alarms. Reading first checks that the object holds a single undamaged event, then passes
 * it to ReadEvent and BuildImportedRow, and the first step that refuses leaves its reason in why.
 * The parsed tree is owned by an IcalComponent, so the raw event and alarm pointers are good only
 * while that lives.
 */
#include "calendar/reminder_event.h"

#include <libical/ical.h>

#include <cstdlib>
#include <vector>

#include "calendar/calendar_export.h"
#include "calendar/calendar_import.h"
#include "calendar/event_reading.h"
#include "calendar/ical_component.h"
#include "reminders/reminder_entry.h"

namespace mindwick {
namespace {

// The _r call gives the caller its own buffer, which is copied and freed here; a null result
// becomes "".
std::string AsText(icalcomponent* component) {
  char* text = icalcomponent_as_ical_string_r(component);
  std::string out = text != nullptr ? text : "";
  std::free(text);
  return out;
}

// Looks through all alarms of the event and keeps the latest moment: 08:00 and 09:30 UTC on one
// day give 09:30. Empty when no alarm has a usable one.
std::optional<std::time_t> Acknowledged(icalcomponent* event) {
  std::optional<std::time_t> latest;
  for (icalcomponent* alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT);
       alarm != nullptr; alarm = icalcomponent_get_next_component(event, ICAL_VALARM_COMPONENT)) {
    for (icalproperty* p = icalcomponent_get_first_property(alarm, ICAL_ACKNOWLEDGED_PROPERTY);
         p != nullptr; p = icalcomponent_get_next_property(alarm, ICAL_ACKNOWLEDGED_PROPERTY)) {
      const icaltimetype t = icalproperty_get_acknowledged(p);
      if (icaltime_is_null_time(t) || !icaltime_is_valid_time(t)) continue;
      // The RFC wants UTC; a time without a zone is taken as UTC too.
      const std::time_t moment = icaltime_as_timet_with_zone(t, icaltimezone_get_utc_timezone());
      if (!latest || moment > *latest) latest = moment;
    }
  }
  return latest;
}

}  // namespace

std::string ReminderEventText(const ReminderRecord& rec, const SystemTime& today, std::time_t stamp,
                              const std::optional<std::time_t>& acknowledged) {
  // ExportCalendar takes parallel lists, so the record becomes three lists of one element, matched
  // by index.
  const std::vector<ReminderRow> rows{rec.row};
  const std::vector<std::string> uids{rec.uid};
  const std::vector<ReminderRule> rules{rec.rule};
  const ExportResult exported = ExportCalendar(rows, today, stamp, &uids, &rules);
  // An empty text tells the caller that the reminder could not be written.
  if (exported.exported != 1) return "";
  if (!acknowledged) return exported.text;
  IcalComponent calendar(icalparser_parse_string(exported.text.c_str()));
  if (!calendar) return "";
  icalcomponent* event = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
  if (event == nullptr) return "";
  const icaltimetype moment =
      icaltime_from_timet_with_zone(*acknowledged, 0, icaltimezone_get_utc_timezone());
  // Each alarm gets the same moment; an event without alarms comes out without it.
  for (icalcomponent* alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT);
       alarm != nullptr; alarm = icalcomponent_get_next_component(event, ICAL_VALARM_COMPONENT)) {
    icalcomponent_add_property(alarm, icalproperty_new_acknowledged(moment));
  }
  return AsText(calendar.get());
}

ServerEvent ReadServerEvent(const std::string& text) {
  ServerEvent out;
  // The parser gets a C string, so a NUL inside the text would hide everything after it.
  if (text.size() > kMaxCalendarBytes || text.find('\0') != std::string::npos) {
    out.why = "it is no calendar object that can be read";
    return out;
  }
  IcalComponent top(icalparser_parse_string(text.c_str()));
  if (!top || icalcomponent_isa(top.get()) != ICAL_VCALENDAR_COMPONENT) {
    out.why = "it is no calendar object that can be read";
    return out;
  }
  icalcomponent* event = nullptr;
  int events = 0;
  for (icalcomponent* c = icalcomponent_get_first_component(top.get(), ICAL_ANY_COMPONENT);
       c != nullptr; c = icalcomponent_get_next_component(top.get(), ICAL_ANY_COMPONENT)) {
    const icalcomponent_kind kind = icalcomponent_isa(c);
    // Time zone definitions only support the event, so they don't count as content.
    if (kind == ICAL_VTIMEZONE_COMPONENT) continue;
    if (kind != ICAL_VEVENT_COMPONENT) {
      // The loop goes on after a foreign component so that an event behind it is still found for
      // its UID.
      out.why = std::string("it holds a ") + icalcomponent_kind_to_string(kind);
      continue;
    }
    ++events;
    if (event == nullptr) event = c;
  }
  if (event != nullptr) {
    // Read before the refusals below, so a refused object can still be matched by its UID.
    const char* uid = icalcomponent_get_uid(event);
    out.uid = uid != nullptr ? uid : "";
  }
  if (!out.why.empty()) return out;
  if (event == nullptr) {
    out.why = "it holds no event";
    return out;
  }
  // An event with exceptions comes as several VEVENTs sharing the UID: the
  // stored form has no place for an occurrence changed on its own.
  if (events > 1 ||
      icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY) != nullptr) {
    out.why = "it changes single occurrences of its rule";
    return out;
  }
  // libical keeps parse errors as properties in the tree instead of failing the parse, so they
  // have to be looked for.
  if (icalproperty* damage = icalcomponent_get_first_property(event, ICAL_XLICERROR_PROPERTY)) {
    const char* said = icalproperty_get_xlicerror(damage);
    out.why = std::string("it is damaged: ") + (said != nullptr ? said : "a parse error");
    return out;
  }
  // With the default context there is no today, so a rule that has already ended is not refused
  // for being past.
  const EventReading reading = ReadEvent(event);
  out.name = reading.name;
  if (!reading.why.empty()) {
    out.why = reading.why;
    return out;
  }
  // An event that reads well can still break a rule of the reminder row.
  const BuiltReminder built = BuildImportedRow(reading);
  if (!built.Valid()) {
    out.why = built.problem->rule;
    return out;
  }
  out.row = built.row;
  out.rule = reading.rule;
  out.acknowledged = Acknowledged(event);
  return out;
}

}  // namespace mindwick
