// EventReading: one calendar event (a VEVENT) read as a reminder, or refused
// with the reason. An event of the five kinds stays one, byte for byte as
// before: no rule, a specific date; FREQ=MONTHLY with one BYMONTHDAY, a day
// of the month; FREQ=WEEKLY with one BYDAY, a weekday, or with exactly
// MO..FR, every weekday; FREQ=DAILY, every day. Every other rule of days
// (intervals, several weekdays, ordinals, BYSETPOS, negative month days,
// YEARLY, COUNT and UNTIL) is kept as its RRULE text in a rule row, with
// the skipped days of its EXDATE; an all-day event (DTSTART;VALUE=DATE) is
// a whole-day reminder; alarms before the start are warnings ahead.
//
// Time zones: a one-off event's start is moved into local time once. A
// recurring event's time stays where its zone puts it: when the local time
// of its occurrences never moves through the year (the zone changes its
// clocks with the local one, or never), it is moved into local time and
// may stay one of the five kinds; otherwise it becomes a rule row that keeps
// its IANA zone, so each occurrence is converted on its own date. A zone
// with no IANA name (a Windows name libical cannot map) cannot be kept: such
// an event is refused with the reason. Pure apart from libical's zone cache;
// call it from one thread at a time.
#ifndef MINDWICK_CALENDAR_EVENT_READING_H_
#define MINDWICK_CALENDAR_EVENT_READING_H_

#include <optional>
#include <string>

#include "calendar/import_words.h"
#include "reminders/reminder_entry.h"
#include "reminders/settings.h"
#include "rules/reminder_rule.h"

struct icalcomponent_impl;  // libical's icalcomponent
struct _icaltimezone;       // libical's icaltimezone

namespace mindwick {

struct EventReading {
  std::string name;  // the summary (else the UID) on one line, for messages
  std::string uid;
  std::string why;  // empty when the event is a reminder
  // Its message already cut to the 126 bytes a row holds. A rule row's
  // entry is a specific date, its rule's first day, that by_rule turns into
  // a ByRule row once built (a whole-day one-off stays a specific date).
  ReminderEntry entry;
  bool by_rule = false;
  ReminderRule rule;  // empty for an event of the five kinds without warnings
  bool cut = false;   // the summary was longer
};

struct EventContext {
  // The local day of the import: skipped days before it are left out (they
  // are past), and a rule whose last occurrence is before it is refused.
  // Without it nothing counts as past (the zone check starts at the clock's
  // day).
  std::optional<CalendarDay> today;
  // Minutes after midnight a whole-day reminder fires at.
  int all_day_minutes = kDefaultAllDayMinutes;
};

// The reason for a refusal is written with words.
EventReading ReadEvent(icalcomponent_impl* event, const ImportWords& words = EnglishImportWords(),
                       const EventContext& context = {});

// The row an accepted reading is stored as (BuildReminderRow's, a rule
// row's kind set), with the problem when the entry breaks a rule.
BuiltReminder BuildImportedRow(const EventReading& reading);

// The IANA name a zone of libical goes by ("Europe/Zurich", "UTC"), from
// its TZID, a prefixed TZID ("/mozilla.org/20050126_1/Europe/Zurich") or
// its X-LIC-LOCATION; "" when it has none that the zone data knows.
std::string IanaZoneName(_icaltimezone* zone);

}  // namespace mindwick

#endif  // MINDWICK_CALENDAR_EVENT_READING_H_
