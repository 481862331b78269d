// ReminderUid: what makes two reminders the same, and the UID an exported
// reminder's event carries. Both read only what a reminder says (its kind,
// its day, its time of day and its message), never its record number or its
// LastDayDone marker, so exporting the same reminders twice gives the same
// UIDs and a calendar that imports the file again updates its events. Pure
// functions; safe on any thread.
#ifndef MINDWICK_CALENDAR_REMINDER_UID_H_
#define MINDWICK_CALENDAR_REMINDER_UID_H_

#include <string>

#include "reminders/reminder_row.h"

namespace mindwick {

// A canonical text of what the reminder says; equal keys, same reminder.
std::string ReminderContentKey(const ReminderRow& row);

// "<16 hex digits>@mindwick" from the content key. occurrence counts equal
// reminders in one export from 1, so each event's UID stays unique: the
// second copy of a reminder gets "-2" before the "@".
std::string ReminderUid(const ReminderRow& row, int occurrence = 1);

}  // namespace mindwick

#endif  // MINDWICK_CALENDAR_REMINDER_UID_H_
