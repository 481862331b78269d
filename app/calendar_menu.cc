/*
 * Runs the import and export of calendar files from the user's choice of a file to the box with
 * the result. Both commands first take the shared busy flag, hold it while the file dialog, the
 * work and the result box run, and release it at the end. An import works on a second thread while
 * a local event loop keeps the interface alive; an export runs on the calling thread. The dialogs
 * are reached through callables set in the constructor.
 */
#include "app/calendar_menu.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <ctime>
#include <thread>
#include <vector>

#include "app/app_info.h"
#include "app/tray_window.h"
#include "calendar/calendar_export.h"
#include "calendar/calendar_import.h"
#include "ui/translations.h"

namespace mindwick {
namespace {

// The box lists this many skipped events; its details hold them all.
constexpr int kListedInBox = 12;

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

int Count(size_t n) { return static_cast<int>(n); }

// The skipped lines in the box (the first ones) and in its details (all).
void ListSkipped(const std::vector<std::string>& skipped, QString* text, QString* details) {
  if (skipped.empty()) return;
  *text += QStringLiteral("\n\n") + CalendarMenu::tr("Skipped:");
  // With 15 skipped events the box lists 12 and says that 3 more follow, while the details hold
  // all 15. With 12 or fewer the box already shows everything, so the details are emptied and the
  // box gets no details button.
  for (size_t i = 0; i < skipped.size(); ++i) {
    if (i < static_cast<size_t>(kListedInBox)) *text += '\n' + Text(skipped[i]);
    *details += Text(skipped[i]) + '\n';
  }
  if (skipped.size() > static_cast<size_t>(kListedInBox)) {
    *text += '\n' + CalendarMenu::tr("\u2026 and %n more (see the details)", nullptr,
                                     Count(skipped.size() - static_cast<size_t>(kListedInBox)));
  } else {
    details->clear();
  }
}

}  // namespace

// Without a clock the object's own system_clock_ is used; a clock passed in is not copied and must
// outlive the menu, as must the busy flag.
CalendarMenu::CalendarMenu(TableBusyFlag* busy_flag, std::string table_path, Clock* clock)
    : busy_flag_(busy_flag),
      table_path_(std::move(table_path)),
      clock_(clock != nullptr ? clock : &system_clock_) {
  choose_file = [](bool save) {
    const QString filter =
        tr("iCalendar files (*.ics *.ical *.ifb)") + QStringLiteral(";;") + tr("All files (*)");
    // Both dialogs return an empty string when the user cancels, which the callers take as "do
    // nothing".
    return save ? QFileDialog::getSaveFileName(nullptr, tr("Export reminders"),
                                               QStringLiteral("reminders.ics"), filter)
                : QFileDialog::getOpenFileName(nullptr, tr("Import events"), QString(), filter);
  };
  show_result = [](const QString& title, const QString& text, const QString& details) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok);
    if (!details.isEmpty()) box.setDetailedText(details);
    box.exec();
  };
  show_message = [](const QString& text) { ShowWarningBox(nullptr, text); };
}

// After true the caller owes exactly one kRequestRelease; after false the user has been told and
// nothing may be released.
bool CalendarMenu::TakeTable() {
  if (busy_flag_->TakeWaiting(kTableWaitMs) == kGranted) return true;
  // The message is looked up in TrayWindow's translation context, which this class's own tr would
  // not search.
  show_message(QCoreApplication::translate("mindwick::TrayWindow", kBusyMessage));
  return false;
}

ImportResult CalendarMenu::RunImport(const QString& path) {
  // The import runs on its own thread: reading a large file takes seconds,
  // and the tray, the popups and the snoozes must stay alive meanwhile. The
  // table stays taken (by this thread's take of the busy flag) until the
  // result has been shown.
  std::atomic<bool> cancel{false};
  std::atomic<int> done{0};
  std::atomic<bool> finished{false};
  ImportControl control;
  control.cancel = &cancel;
  control.done = &done;
  const ImportWords words = MakeTranslatedImportWords();
  ImportResult result;
  // Read here, before the thread starts, so the worker uses only the number.
  const int all_day = all_day_minutes();
  // The worker refers to this function's local variables, so every way out must pass the join
  // below.
  std::thread worker([&] {
    result = ImportCalendarFile(table_path_, path.toStdString(), false, FileSystem::Default(),
                                words, &control, std::nullopt, all_day);
    // Set last, so once the flag is seen the result is complete.
    finished.store(true);
  });
  // The range 0 to 0 shows a busy bar, since the number of events is not known beforehand.
  QProgressDialog progress(tr("Importing %1\u2026").arg(QFileInfo(path).fileName()), tr("Cancel"),
                           0, 0);
  progress.setWindowTitle(tr("Import"));
  progress.setWindowModality(Qt::NonModal);
  progress.setMinimumDuration(500);
  QEventLoop loop;
  QTimer poll;
  // Polling keeps the worker away from the widgets: it only sets atomics, and this thread reads
  // them and updates the label.
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (finished.load()) {
      loop.quit();
      return;
    }
    progress.setLabelText(tr("Importing %1\u2026").arg(QFileInfo(path).fileName()) + '\n' +
                          tr("Events read: %1").arg(done.load()));
  });
  // Cancelling does not leave the loop; it asks the worker to stop, and the loop runs on until
  // finished is set.
  QObject::connect(&progress, &QProgressDialog::canceled, &loop, [&] { cancel.store(true); });
  poll.start(progress_poll_ms);
  // If the worker finishes between this test and the loop's start, the next poll still ends the
  // loop.
  if (!finished.load()) loop.exec();
  // The program may be ending (the loop was told to quit): stop at the next
  // event and wait for the thread, which no longer touches the table then.
  if (!finished.load()) cancel.store(true);
  worker.join();
  progress.reset();
  return result;
}

void CalendarMenu::Import() {
  if (!TakeTable()) return;
  const QString path = choose_file(false);
  // The file dialog runs an event loop of its own, so the program may have begun to end while it
  // was open.
  if (!path.isEmpty() && !ending()) {
    const ImportResult result = RunImport(path);
    const QString name = QFileInfo(path).fileName();
    QString text;
    switch (result.outcome) {
      case ImportOutcome::kCancelled:
        // A cancelled import can still have added reminders, so their number is given here too.
        text = tr("The import was cancelled.") + '\n' +
               tr("%n reminders added from %1.", nullptr, Count(result.added.size())).arg(name);
        break;
      case ImportOutcome::kUnreadable:
        text = tr("Nothing was imported.") + '\n' + Text(result.error);
        break;
      case ImportOutcome::kTableFailed:
        text = tr("The import stopped after %n reminders: the table failed.", nullptr,
                  Count(result.added.size())) +
               '\n' + Text(result.error);
        break;
      // Every other outcome is told by count alone, with its own sentence for zero.
      default:
        text =
            result.added.empty()
                ? tr("No reminder added from %1.").arg(name)
                : tr("%n reminders added from %1.", nullptr, Count(result.added.size())).arg(name);
    }
    QString details;
    ListSkipped(result.skipped, &text, &details);
    // The program ended during the import: no box after the tray is gone.
    if (!ending()) show_result(tr("Import"), text, details);
  }
  // Reached also when no file was chosen, because the table was taken before the dialog opened.
  busy_flag_->RequestTable(kRequestRelease);
}

void CalendarMenu::Export() {
  if (!TakeTable()) return;
  const QString path = choose_file(true);
  if (!path.isEmpty() && !ending()) {
    TableFile table(table_path_);
    ExportResult result;
    std::string why;
    QString text;
    // The steps are chained: the file is written only if the table could be read, and success is
    // reported only if the writing worked.
    if (!ExportTable(&table, clock_->Now(), std::time(nullptr), &result, all_day_minutes())) {
      text = tr("Nothing was exported: the reminder table cannot be read.");
    } else if (!WriteCalendarFile(path.toStdString(), result.text, &why)) {
      // Both values go into one arg call, so a "%2" within the path is not replaced by the reason.
      text = tr("Nothing was exported: %1 %2.").arg(path, Text(why));
    } else {
      text = tr("%n reminders exported to %1.", nullptr, result.exported)
                 .arg(QFileInfo(path).fileName());
    }
    QString details;
    ListSkipped(result.skipped, &text, &details);
    show_result(tr("Export"), text, details);
  }
  busy_flag_->RequestTable(kRequestRelease);
}

}  // namespace mindwick
