// The calendar commands of mindwick-table: `export` writes the live
// reminders as an iCalendar file, `import` appends a calendar's events as
// reminders. The decisions live in calendar/, shared with the program's tray
// menu; this file reads the command line and prints. Used on one thread.
#ifndef MINDWICK_TOOLS_CALENDAR_COMMANDS_H_
#define MINDWICK_TOOLS_CALENDAR_COMMANDS_H_

#include <ostream>
#include <string>
#include <vector>

#include "table/file_system.h"

namespace mindwick {

// The statuses of import beside 0 (every event imported), 1 (the file is
// damaged or the table failed: nothing or only the rows before the failure
// written) and the tool's common ones.
inline constexpr int kExitSomeSkipped = 3;
inline constexpr int kExitNothingImported = 4;

bool IsCalendarCommand(const std::string& word);
// args[0] is the command, args[1] the table; the caller holds the table's
// lock. Returns the exit status (see the tool's --help).
int RunCalendarCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                       FileSystem* fs);

}  // namespace mindwick

#endif  // MINDWICK_TOOLS_CALENDAR_COMMANDS_H_
