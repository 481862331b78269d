// The reminder commands of mindwick-table: `list` prints the live
// reminders, `scan` makes one scheduler pass at a given local time (for
// users without a desktop session, e.g. a cron job piping to notify-send),
// and `add` appends a reminder built exactly as the edit form builds one.
// Also the table lock that every command takes: while Mindwick holds the
// reminder table, the tool refuses with exit status 2. Used on one thread.
#ifndef MINDWICK_TOOLS_REMINDER_COMMANDS_H_
#define MINDWICK_TOOLS_REMINDER_COMMANDS_H_

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/local_time.h"
#include "platform/lock_file.h"
#include "reminders/reminder_row.h"
#include "table/file_system.h"
#include "tools/exit_status.h"

namespace mindwick {

// Takes the table's lock file; false (message on err) when Mindwick or
// another tool holds it. A lock file that cannot be opened at all (a
// read-only directory) is no obstacle, as for the program itself. A lock
// file is made only beside a regular file that opens as a table, or beside
// a missing one that is about to become a table (creating, or a compaction
// to put back); any other path is left without one, and its command fails
// on the table's own error.
bool LockTableForTool(const std::string& table_path, bool creating, FileLock* lock,
                      std::ostream& err, FileSystem* fs);

bool IsReminderCommand(const std::string& word);
// args[0] is the command, args[1] the table. Returns the exit status: 0 done,
// kExitFailed when the table failed or the input is invalid, kExitUsage for
// a command line it does not understand (with what was wrong on err).
int RunReminderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                       FileSystem* fs);

// "YYYY-MM-DD HH:MM" to a local time with its weekday; nothing when it is
// not a real date and time.
std::optional<SystemTime> ParseLocalTime(const std::string& text);

}  // namespace mindwick

#endif  // MINDWICK_TOOLS_REMINDER_COMMANDS_H_
