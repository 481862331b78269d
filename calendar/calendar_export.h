// CalendarExport: reminders written as an iCalendar file (RFC 5545) that any
// calendar program imports. Each reminder becomes one VEVENT: its message as
// SUMMARY and as the DESCRIPTION of a DISPLAY alarm at the event's start
// (and of one more before it for each warning ahead), its time of day in
// local ("floating") time, or with its TZID and the zone's VTIMEZONE when
// the reminder keeps a zone, a whole day as a DATE (its alarm at the time
// whole days fire), its kind or its rule as an RRULE, its skipped days as
// EXDATE, and as UID
// the reminder's identity (so a calendar that imports a later export updates
// the event instead of adding one), or, for a reminder without one (a table
// of the old form), one from ReminderUid. libical does the writing, with the RFC's escaping and
// line folding. Pure apart from libical's own state; call it from one thread
// at a time.
#ifndef MINDWICK_CALENDAR_CALENDAR_EXPORT_H_
#define MINDWICK_CALENDAR_CALENDAR_EXPORT_H_

#include <ctime>
#include <string>
#include <vector>

#include "calendar/event_reading.h"
#include "platform/local_time.h"
#include "reminders/reminder_row.h"
#include "rules/reminder_rule.h"
#include "table/table_file.h"

namespace mindwick {

struct ExportResult {
  std::string text;  // the whole file, CRLF line ends
  int exported = 0;
  // One line per reminder that cannot be an event (a damaged row: a kind,
  // date or time out of range), naming it and why.
  std::vector<std::string> skipped;
};

// rows are the live reminders in record order; today is the local date of
// the export, stamp the moment of it (the events' DTSTAMP). A recurring
// reminder starts on the first day from today on that its rule holds (an
// event's start is always one of its occurrences); a specific-date reminder
// keeps its date. uids, when given, holds each row's identity ("" for none).
// rules, when given, holds each row's ReminderRule; all_day_minutes is the
// time whole-day reminders fire at (AllDayTime).
ExportResult ExportCalendar(const std::vector<ReminderRow>& rows, const SystemTime& today,
                            std::time_t stamp, const std::vector<std::string>* uids = nullptr,
                            const std::vector<ReminderRule>* rules = nullptr,
                            int all_day_minutes = kDefaultAllDayMinutes);

// The live reminders of an open table exported; false when the table is no
// reminder table or cannot be read.
bool ExportTable(TableFile* table, const SystemTime& today, std::time_t stamp, ExportResult* result,
                 int all_day_minutes = kDefaultAllDayMinutes);

// Writes the text to path; false with the reason. The file is written beside
// it under a new, unpredictable working name (ExportWorkingName; made with
// O_EXCL, so no link planted there is followed), synced, and renamed over
// path, so a failed export never leaves half a calendar where a whole one
// was. A new file is readable by its owner alone, a replaced one keeps its
// permissions, and a symbolic link under path keeps pointing at the
// calendar.
bool WriteCalendarFile(const std::string& path, const std::string& text, std::string* error);
// The mkostemp pattern of the working file: ".<name>.export-XXXXXX" beside path.
std::string ExportWorkingName(const std::string& path);

}  // namespace mindwick

#endif  // MINDWICK_CALENDAR_CALENDAR_EXPORT_H_
