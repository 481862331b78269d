// ReminderEvent: one reminder as the calendar object a calendar server keeps
// for it (a VCALENDAR holding one VEVENT), and such an object read back as a
// reminder. Both directions go through the export and the event reading
// (calendar_export.h, event_reading.h), so whatever those carry (the kind,
// its rule, the alarm) a synchronised reminder carries too; this unit adds
// only what belongs to one object on a server: the alarm's RFC 9074
// ACKNOWLEDGED moment, and the refusal of an object that holds more than one
// reminder can (a second event, an exception to the rule, a to-do). Pure
// apart from libical's state; call it from one thread at a time.
#ifndef MINDWICK_CALENDAR_REMINDER_EVENT_H_
#define MINDWICK_CALENDAR_REMINDER_EVENT_H_

#include <ctime>
#include <optional>
#include <string>

#include "platform/local_time.h"
#include "reminders/reminder_record.h"

namespace mindwick {

// The calendar object of one reminder, its UID the reminder's identity.
// acknowledged, when given, is written as ACKNOWLEDGED (UTC) on the alarm:
// the moment the reminder's last occurrence was answered.
std::string ReminderEventText(const ReminderRecord& rec, const SystemTime& today, std::time_t stamp,
                              const std::optional<std::time_t>& acknowledged = std::nullopt);

struct ServerEvent {
  std::string uid;
  std::string name;   // the summary, else the UID, on one line
  std::string why;    // empty when the object is one reminder; else why it is not
  ReminderRow row;    // valid when why is empty
  ReminderRule rule;  // its rule, whole day, warnings (empty for a five-kind event)
  // The latest ACKNOWLEDGED on the event's alarms.
  std::optional<std::time_t> acknowledged;
};

// Reads a calendar object as one reminder, or says why it is none.
ServerEvent ReadServerEvent(const std::string& text);

}  // namespace mindwick

#endif  // MINDWICK_CALENDAR_REMINDER_EVENT_H_
