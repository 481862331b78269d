// ReminderUid: what makes two reminders the same, and the UID an exported
// reminder's event carries. Both read only what a reminder says (its kind,
// its day, its time of day, its message and, past the five kinds, its rule:
// the RRULE, the whole day, the warnings, the repeat, the skipped days and
// the zone), never its record number or its
// LastDayDone marker, so exporting the same reminders twice gives the same
// UIDs and a calendar that imports the file again updates its events. Pure
// functions; safe on any thread.
#ifndef MINDWICK_CALENDAR_REMINDER_UID_H_
#define MINDWICK_CALENDAR_REMINDER_UID_H_

#include <string>

#include "reminders/reminder_row.h"
#include "rules/reminder_rule.h"

namespace mindwick {

// A canonical text of what the reminder says; equal keys, same reminder.
// A reminder of the five kinds (an empty rule) has the key it always had,
// so its exported UID does not change; two reminders that differ only in
// their rule have different keys.
std::string ReminderContentKey(const ReminderRow& row, const ReminderRule& rule = {});

// "<16 hex digits>@mindwick" from the content key. occurrence counts equal
// reminders in one export from 1, so each event's UID stays unique: the
// second copy of a reminder gets "-2" before the "@".
std::string ReminderUid(const ReminderRow& row, int occurrence = 1, const ReminderRule& rule = {});

}  // namespace mindwick

#endif  // MINDWICK_CALENDAR_REMINDER_UID_H_
