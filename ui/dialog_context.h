// What the editing dialogs need from the application, passed in by app/ so
// that ui/ depends on nothing above it: the settings, the reminder table's
// path, a way to show a help topic, and the clock. Used on the UI thread only.
#ifndef MINDWICK_UI_DIALOG_CONTEXT_H_
#define MINDWICK_UI_DIALOG_CONTEXT_H_

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/local_time.h"
#include "reminders/settings.h"

namespace mindwick {

class DialogHost;
class FileSystem;

inline constexpr int kHelpList = 101;
inline constexpr int kHelpEdit = 102;
inline constexpr int kHelpOptions = 103;

struct DialogContext {
  Settings* settings = nullptr;
  std::string table_path;              // .../mindwick.db
  std::string ini_path;                // .../mindwick.ini; empty: options Ok writes nothing
  std::function<void(int)> show_help;  // context 101, 102 or 103; may be empty
  Clock* clock = nullptr;              // local time; SystemClock when null
  // How message boxes, sub-dialogs and the colour and file choosers run;
  // the real Qt ones when null. Tests pass a scripted host.
  DialogHost* host = nullptr;
  FileSystem* fs = nullptr;  // the table's file system; the real one when null
  // The scheduler's last completed pass, so the list can tell how many
  // alarms wait for it to close; empty: the list says nothing of them.
  std::function<std::optional<SystemTime>()> last_pass;
  // The line on the last calendar sync ("Synced at 14:05", or why it
  // failed); empty: no account, and the list shows no such line.
  std::function<QString()> sync_state;
  // The program's other commands (Import…, Export…, About, Exit), offered in
  // the list's right-click menu so that they are reached without a tray:
  // the list closes, then run_command gets the command's id.
  struct Command {
    QString text;
    int id = 0;
  };
  std::vector<Command> commands;
  std::function<void(int)> run_command;
  // Called when the calendar server dialog stored or removed the account,
  // so the program restarts its syncs on the new settings; may be empty.
  std::function<void()> account_changed;
};

}  // namespace mindwick

#endif  // MINDWICK_UI_DIALOG_CONTEXT_H_
