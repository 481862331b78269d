// The command of mindwick-table that reaches past one machine: `sync` runs
// one two-way synchronisation of the table with a CalDAV calendar
// (sync/calendar_sync.h) and prints one line per change. The caller holds
// the table's lock. Used on one thread; it makes the Qt application object
// the network code needs when there is none.
#ifndef MINDWICK_TOOLS_SYNC_COMMANDS_H_
#define MINDWICK_TOOLS_SYNC_COMMANDS_H_

#include <ostream>
#include <string>
#include <vector>

#include "table/file_system.h"

namespace mindwick {

bool IsSyncCommand(const std::string& word);
// args[0] is the command, args[1] the table. Returns the exit status.
int RunSyncCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   FileSystem* fs);

}  // namespace mindwick

#endif  // MINDWICK_TOOLS_SYNC_COMMANDS_H_
