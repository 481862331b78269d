// mindwick-table: create a new reminder table, show a table's header and
// columns, or run statements on a table, from the command line. ToolMain is
// the whole program with its streams passed in, so tests can run it in
// process. Used on one thread.
#ifndef MINDWICK_TOOLS_TABLE_TOOL_H_
#define MINDWICK_TOOLS_TABLE_TOOL_H_

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "table/file_system.h"

namespace mindwick {

// args excludes the program name. Returns the exit status (tools/exit_status.h
// and --help): 0 done, 1 the table failed or the input is invalid, 2 the
// table is in use, 64 a command line the tool does not understand.
int ToolMain(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
             std::ostream& err, FileSystem* fs = FileSystem::Default());

}  // namespace mindwick

#endif  // MINDWICK_TOOLS_TABLE_TOOL_H_
