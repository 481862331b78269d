// CalendarImport: a calendar file's events appended to the reminder table,
// one reminder per event that Mindwick can keep: one of the five kinds, or a
// rule row with its whole day, warnings, skipped days and zone (see
// event_reading.h); every other event is skipped with its reason. The whole
// file is checked before anything is written: a file that cannot be read as
// a calendar at all (no VCALENDAR, a component cut short, too deep, too many
// lines) adds nothing; damage to one property (libical's X-LIC-ERROR: an
// empty DESCRIPTION, a line it cannot read) skips that property, or the
// event when it is one the event is read from, with libical's message as
// the reason, never the file. An
// event's UID becomes its reminder's identity. An event already imported (its
// UID is a reminder's identity) or already in the table (the same content as
// a live reminder) is skipped, so importing a file twice adds nothing the
// second time. An import ledger of an earlier version ("<table>.imported", a
// UID per line) is read by the next import, whose skips it joins, and removed
// once that import wrote to a table of the record form. The caller holds the
// table (its lock file or the program's busy flag). One thread at a time.
#ifndef MINDWICK_CALENDAR_CALENDAR_IMPORT_H_
#define MINDWICK_CALENDAR_CALENDAR_IMPORT_H_

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "calendar/event_reading.h"
#include "calendar/import_words.h"
#include "platform/local_time.h"
#include "reminders/reminder_row.h"
#include "table/file_system.h"
#include "table/table_file.h"

namespace mindwick {

// Calendar files larger than this are refused unread.
inline constexpr size_t kMaxCalendarBytes = 16 * 1024 * 1024;
// The memory an import may take is bounded by the lines libical may turn
// into properties: each costs it up to about 900 bytes (200 000 tiny lines
// took 178 MB), so 100 000 lines keep an import under about 100 MB, where a
// 16 MiB file of tiny lines took 864 MB. A real calendar of a few thousand
// events has far fewer lines.
inline constexpr size_t kMaxCalendarLines = 100000;
// A calendar nests three deep (VCALENDAR, VEVENT, VALARM; or VTIMEZONE,
// STANDARD); deeper files are refused before libical reads them.
inline constexpr int kMaxCalendarNesting = 8;

enum class ImportOutcome {
  kAllImported,      // every event added
  kSomeSkipped,      // some added, some skipped
  kNothingImported,  // no event added (all skipped, or none in the file)
  kUnreadable,       // the file is damaged or no calendar; nothing written
  kTableFailed,      // the table refused a write; the rows before it stay
  kCancelled,        // stopped by ImportControl::cancel; the rows before it stay
};

// How a caller on another thread follows and stops an import: done counts
// the events looked at; cancel, once set, stops the import before the next
// event. Each may be null.
struct ImportControl {
  const std::atomic<bool>* cancel = nullptr;
  std::atomic<int>* done = nullptr;
};

struct ImportedEvent {
  ReminderRow row;
  std::string name;
  bool cut = false;   // the summary was cut to fit the 126 bytes of a message
  ReminderRule rule;  // beside the row: empty for an event of the five kinds
};

struct ImportResult {
  ImportOutcome outcome = ImportOutcome::kNothingImported;
  std::string error;  // kUnreadable, kTableFailed: what went wrong
  std::vector<ImportedEvent> added;
  std::vector<std::string> skipped;  // `"Team sync": every 2 weeks is not a ...`
};

// The whole file at path into text; false with the reason (it cannot be
// read, or it is larger than kMaxCalendarBytes).
bool ReadCalendarFile(const std::string& path, std::string* text, std::string* error);

// "<table>.imported": the ledger of an earlier version, if one is left.
std::string ImportLedgerPath(const std::string& table_path);

// Imports the calendar text into the open table (nothing written when
// dry_run). ledger_path may be empty: no ledger is read. The skip notes
// and the table's failure are written with words. Given today, a one-off
// event on an earlier day, and a rule whose last occurrence is before it,
// are skipped: they could never come up; skipped days before it are left
// out. all_day_minutes is when whole-day reminders fire (AllDayTime): an
// all-day event's alarms become warnings ahead of that time.
ImportResult ImportCalendar(TableFile* table, const std::string& calendar_text, bool dry_run,
                            const std::string& ledger_path,
                            const ImportWords& words = EnglishImportWords(),
                            const ImportControl* control = nullptr,
                            std::optional<SystemTime> today = std::nullopt,
                            int all_day_minutes = kDefaultAllDayMinutes);

// The whole import as both callers make it: reads the calendar file
// (kUnreadable when it cannot be read), opens the table at table_path
// (kTableFailed when that fails) and imports with the table's ledger,
// skipping one-off events before today (the local clock's when not given).
ImportResult ImportCalendarFile(const std::string& table_path, const std::string& calendar_path,
                                bool dry_run, FileSystem* fs = FileSystem::Default(),
                                const ImportWords& words = EnglishImportWords(),
                                const ImportControl* control = nullptr,
                                std::optional<SystemTime> today = std::nullopt,
                                int all_day_minutes = kDefaultAllDayMinutes);

// `added "Stand-up": Weekdays at 9:30 AM` ("would add" for a dry run), with
// a note when the summary was cut. A rule row names its rule, first day and
// zone (`added "Sync": FREQ=WEEKLY;INTERVAL=2 from Sep 2nd, 1997 at 9:00 AM
// Europe/Zurich time`), a whole day says "all day", and the skipped days
// and warnings follow.
std::string AddedLine(const ImportedEvent& event, bool dry_run);

}  // namespace mindwick

#endif  // MINDWICK_CALENDAR_CALENDAR_IMPORT_H_
