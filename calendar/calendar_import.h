// CalendarImport: a calendar file's events appended to the reminder table,
// one reminder per event that maps onto one of Mindwick's kinds (see
// event_reading.h); every other event is skipped with its reason. The whole
// file is checked before anything is written: a file that libical cannot
// read cleanly adds nothing. An event's UID becomes its reminder's identity.
// An event already imported (its UID is a reminder's identity) or already in
// the table (the same content as a live reminder) is skipped, so importing a
// file twice adds nothing the second time. An import ledger of an earlier
// version ("<table>.imported", a UID per line) is read by the next import,
// whose skips it joins, and removed once that import wrote to a table of
// the record form. The caller holds the table (its lock file or the
// program's busy flag). One thread at a time.
#ifndef MINDWICK_CALENDAR_CALENDAR_IMPORT_H_
#define MINDWICK_CALENDAR_CALENDAR_IMPORT_H_

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "calendar/import_words.h"
#include "platform/local_time.h"
#include "reminders/reminder_row.h"
#include "table/file_system.h"
#include "table/table_file.h"

namespace mindwick {

// Calendar files larger than this are refused unread.
inline constexpr size_t kMaxCalendarBytes = 16 * 1024 * 1024;

enum class ImportOutcome {
  kAllImported,      // every event added
  kSomeSkipped,      // some added, some skipped
  kNothingImported,  // no event added (all skipped, or none in the file)
  kUnreadable,       // the file is damaged or no calendar; nothing written
  kTableFailed,      // the table refused a write; the rows before it stay
};

struct ImportedEvent {
  ReminderRow row;
  std::string name;
  bool cut = false;  // the summary was cut to fit the 126 bytes of a message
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
// event on an earlier day is skipped: it could never come up.
ImportResult ImportCalendar(TableFile* table, const std::string& calendar_text, bool dry_run,
                            const std::string& ledger_path,
                            const ImportWords& words = EnglishImportWords(),
                            std::optional<SystemTime> today = std::nullopt);

// The whole import as both callers make it: reads the calendar file
// (kUnreadable when it cannot be read), opens the table at table_path
// (kTableFailed when that fails) and imports with the table's ledger,
// skipping one-off events before today (the local clock's when not given).
ImportResult ImportCalendarFile(const std::string& table_path, const std::string& calendar_path,
                                bool dry_run, FileSystem* fs = FileSystem::Default(),
                                const ImportWords& words = EnglishImportWords(),
                                std::optional<SystemTime> today = std::nullopt);

// `added "Stand-up": Weekdays at 9:30 AM` ("would add" for a dry run), with
// a note when the summary was cut.
std::string AddedLine(const ImportedEvent& event, bool dry_run);

}  // namespace mindwick

#endif  // MINDWICK_CALENDAR_CALENDAR_IMPORT_H_
