// ReminderApp: the start and the end of a run. The start, in order: the Qt
// application (no usable display ends the run with status 1 before any file
// is made), the instance guard (a refused start ends at once with status 255
// and shows nothing; any other failure of the guard prints its reason and
// ends with 1), the start-up directory and the Settings, the recovery of an
// interrupted compaction and a new empty reminder table when none exists,
// then the tray window and the message loop. The end, after Exit or
// SIGTERM/SIGINT/SIGHUP: the scheduler stopped, the settings written, the
// lock released. Main thread only.
#ifndef MINDWICK_APP_REMINDER_APP_H_
#define MINDWICK_APP_REMINDER_APP_H_

#include <string>

namespace mindwick {

inline constexpr int kRefusedStart = 255;  // the -1 of a refused start

struct StartOptions {
  bool use_data_dir = false;  // run in the per-user data directory
  bool edit = false;          // open the reminder list, in the running instance if there is one
  bool quit = false;          // end the running instance, and start none
  bool sync = false;          // the running instance syncs with its calendar server; start none
};

// What the command line asks for.
struct CommandLine {
  enum Action { kRun, kHelp, kVersion, kAutostart, kError } action = kRun;
  StartOptions options;
  bool autostart_on = false;  // for kAutostart
  std::string error;          // for kError
};
CommandLine ParseCommandLine(int argc, char** argv);
const char* UsageText();

// $XDG_DATA_HOME/mindwick, or ~/.local/share/mindwick; empty when neither
// an absolute XDG_DATA_HOME nor HOME is known.
std::string UserDataDir();

// Puts the reminder table in place before anything uses it: finishes an
// interrupted compaction, and creates an empty reminder table when there is
// none. False when the table is missing and could not be created.
bool PrepareTable(const std::string& table_path);

// The whole run; returns the process's exit status.
int RunReminderApp(int argc, char** argv, const StartOptions& options);

}  // namespace mindwick

#endif  // MINDWICK_APP_REMINDER_APP_H_
