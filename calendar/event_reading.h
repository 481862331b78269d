// EventReading: one calendar event (a VEVENT) read as the inputs of a
// Mindwick reminder (the message, the kind and its value, the time of day,
// as the edit form takes them) or refused with the reason. The inverse of
// the export: no rule, a specific date; FREQ=MONTHLY with one BYMONTHDAY, a
// day of the month; FREQ=WEEKLY with one BYDAY, a weekday, or with exactly
// MO..FR, every weekday; FREQ=DAILY, every day. A start with a time zone
// (UTC or a TZID that the file's VTIMEZONE or the system's zone data knows)
// is moved into local time, and the rule's day with it. Pure apart from
// libical's zone cache; call it from one thread at a time.
#ifndef MINDWICK_CALENDAR_EVENT_READING_H_
#define MINDWICK_CALENDAR_EVENT_READING_H_

#include <string>

struct icalcomponent_impl;  // libical's icalcomponent

namespace mindwick {

struct EventReading {
  std::string name;  // the summary (else the UID) on one line, for messages
  std::string uid;
  std::string why;  // empty when the event is a reminder
  // What the edit form would be given for it.
  std::string message;      // the summary, cut to 126 bytes at a character boundary
  bool cut = false;         // the summary was longer
  std::string kind_option;  // "--date", "--day-of-month", "--weekday", ...
  std::string kind_value;
  std::string time;  // "HH:MM", local
};

EventReading ReadEvent(icalcomponent_impl* event);

}  // namespace mindwick

#endif  // MINDWICK_CALENDAR_EVENT_READING_H_
