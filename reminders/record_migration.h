// The move of a reminder table of the old form (rows of the six reminder
// columns only) to the record form (reminder_record.h), made the first time
// the program or the table tool opens it.
//
// Every record keeps its number, its bytes and its delete flag; each live
// reminder gets a new identity and the record of an old row (see
// SettleOldRow: made long ago, delivered up to its marker and up to the
// last pass, so the catch-up finds what it found before the move). The new table is
// written whole beside the old one under the compaction's temporary name,
// given the old file's mode, synced, and then renamed over the old file,
// whose directory is synced after: a crash at any moment leaves the old
// table or the new one under the table's name, whole, never neither. A
// symlinked table is moved where the link points, so the link stays.
//
// The caller holds the table (its busy flag or the tool's lock). Runs on
// the caller's thread.
#ifndef MINDWICK_REMINDERS_RECORD_MIGRATION_H_
#define MINDWICK_REMINDERS_RECORD_MIGRATION_H_

#include <optional>
#include <string>

#include "platform/local_time.h"
#include "table/file_system.h"

namespace mindwick {

enum class Migration {
  kNotNeeded,  // already the record form
  kNoTable,    // no table opens there, or it holds no reminders (left alone)
  kMigrated,
  kFailed,  // the old table is left as it was; *error says why
};

// `settled`: the last pass of the program that kept the table, when known;
// without it the rows count as delivered up to the end of yesterday.
Migration MigrateToRecords(const std::string& table_path, const SystemTime& now,
                           const std::optional<SystemTime>& settled, std::string* error,
                           FileSystem* fs = FileSystem::Default());

}  // namespace mindwick

#endif  // MINDWICK_REMINDERS_RECORD_MIGRATION_H_
