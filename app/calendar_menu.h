// CalendarMenu: the tray menu's "Import…" and "Export…". Each takes the
// reminder table as Edit reminders does, so it is refused with the same
// message while the list dialog is open or the scheduler is scanning; then it
// asks for a file, runs the same calendar code as `mindwick-table import` and
// `export`, and reports the result in a message box that lists the skipped
// events. The table is held until the box has been closed, as the list
// dialog holds it while open. The import itself runs on a thread of its own
// behind a progress dialog that can cancel it, so the tray and the alarms go
// on during a long import. UI thread only.
#ifndef MINDWICK_APP_CALENDAR_MENU_H_
#define MINDWICK_APP_CALENDAR_MENU_H_

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <string>

#include "calendar/calendar_import.h"
#include "platform/local_time.h"
#include "reminders/table_busy_flag.h"

namespace mindwick {

inline constexpr char kImportMenuText[] =
    QT_TRANSLATE_NOOP("mindwick::TrayWindow", "&Import\u2026");
inline constexpr char kExportMenuText[] =
    QT_TRANSLATE_NOOP("mindwick::TrayWindow", "Ex&port\u2026");

class CalendarMenu {
  Q_DECLARE_TR_FUNCTIONS(mindwick::CalendarMenu)

 public:
  CalendarMenu(TableBusyFlag* busy_flag, std::string table_path, Clock* clock);

  void Import();
  void Export();

  // Seams, set to the real dialogs by the constructor. choose_file returns
  // the chosen path, or an empty string when the chooser was cancelled.
  std::function<QString(bool save)> choose_file;
  std::function<void(const QString& title, const QString& text, const QString& details)>
      show_result;
  std::function<void(const QString& text)> show_message;  // the busy warning
  // True once the program is ending: a chooser left open then does nothing.
  std::function<bool()> ending = [] { return false; };
  // When whole-day reminders fire (AllDayTime): an all-day event's alarms
  // are warnings ahead of it, and an export writes them so.
  std::function<int()> all_day_minutes = [] { return kDefaultAllDayMinutes; };

  // How often the import's progress dialog looks at the import's thread.
  int progress_poll_ms = 50;

 private:
  // Takes the table; false (after the busy warning) when it is in use.
  bool TakeTable();
  // Imports path on a thread of its own while a progress dialog with Cancel
  // shows how far it got; the UI thread's events go on meanwhile.
  ImportResult RunImport(const QString& path);

  TableBusyFlag* busy_flag_;
  std::string table_path_;
  SystemClock system_clock_;
  Clock* clock_;  // the program's clock, else the system's
};

}  // namespace mindwick

#endif  // MINDWICK_APP_CALENDAR_MENU_H_
