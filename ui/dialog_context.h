// What the editing dialogs need from the application, passed in by app/ so
// that ui/ depends on nothing above it: the settings, the reminder table's
// path, a way to show a help topic, and the clock. Used on the UI thread only.
#ifndef MINDWICK_UI_DIALOG_CONTEXT_H_
#define MINDWICK_UI_DIALOG_CONTEXT_H_

#include <functional>
#include <string>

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
};

}  // namespace mindwick

#endif  // MINDWICK_UI_DIALOG_CONTEXT_H_
