// EventReading: one calendar event (a VEVENT) read as a ReminderEntry (the
// message, the kind and its day, the time of day, as a person gives them to
// the edit form) or refused with the reason. The inverse of
// the export: no rule, a specific date; FREQ=MONTHLY with one BYMONTHDAY, a
// day of the month; FREQ=WEEKLY with one BYDAY, a weekday, or with exactly
// MO..FR, every weekday; FREQ=DAILY, every day. A start with a time zone
// (UTC or a TZID that the file's VTIMEZONE or the system's zone data knows)
// is moved into local time, and the rule's day with it. Pure apart from
// libical's zone cache; call it from one thread at a time.
#ifndef MINDWICK_CALENDAR_EVENT_READING_H_
#define MINDWICK_CALENDAR_EVENT_READING_H_

#include <string>

#include "calendar/import_words.h"
#include "reminders/reminder_entry.h"

struct icalcomponent_impl;  // libical's icalcomponent

namespace mindwick {

struct EventReading {
  std::string name;  // the summary (else the UID) on one line, for messages
  std::string uid;
  std::string why;      // empty when the event is a reminder
  ReminderEntry entry;  // its message already cut to the 126 bytes a row holds
  bool cut = false;     // the summary was longer
};

// The reason for a refusal is written with words.
EventReading ReadEvent(icalcomponent_impl* event, const ImportWords& words = EnglishImportWords());

}  // namespace mindwick

#endif  // MINDWICK_CALENDAR_EVENT_READING_H_
