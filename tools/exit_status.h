// The exit statuses every mindwick-table command shares, and the one way a
// command reports a command line it does not understand: what was wrong, on
// one line after the program's name, then the usage. Scripts tell "busy, try
// again" (2) from "the command line is wrong" (64, EX_USAGE of sysexits.h).
// Used on one thread.
#ifndef MINDWICK_TOOLS_EXIT_STATUS_H_
#define MINDWICK_TOOLS_EXIT_STATUS_H_

#include <ostream>
#include <string>

namespace mindwick {

inline constexpr int kExitFailed = 1;         // the table failed, or the input is invalid
inline constexpr int kExitTableInUse = 2;     // Mindwick holds the table: try again
inline constexpr int kExitSyncRefused = 5;    // sync: the server is unreachable or refused
inline constexpr int kExitSyncConflicts = 6;  // sync: done, some items kept as conflict copies
inline constexpr int kExitUsage = 64;         // the command line is wrong

// Prints "mindwick-table: <what>" and the usage; returns kExitUsage.
inline int UsageError(std::ostream& err, const std::string& what, const char* usage) {
  err << "mindwick-table: " << what << '\n' << usage;
  return kExitUsage;
}

}  // namespace mindwick

#endif  // MINDWICK_TOOLS_EXIT_STATUS_H_
