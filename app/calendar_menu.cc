#include "app/calendar_menu.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <ctime>
#include <vector>

#include "app/app_info.h"
#include "app/tray_window.h"
#include "calendar/calendar_export.h"
#include "calendar/calendar_import.h"

namespace mindwick {
namespace {

// The box lists this many skipped events; its details hold them all.
constexpr int kListedInBox = 12;

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

QString Count(size_t n, const char* one, const char* many) {
  return QString::number(n) + ' ' + QString::fromLatin1(n == 1 ? one : many);
}

// The skipped lines in the box (the first ones) and in its details (all).
void ListSkipped(const std::vector<std::string>& skipped, QString* text, QString* details) {
  if (skipped.empty()) return;
  *text += QStringLiteral("\n\nSkipped:");
  for (size_t i = 0; i < skipped.size(); ++i) {
    if (i < static_cast<size_t>(kListedInBox)) *text += '\n' + Text(skipped[i]);
    *details += Text(skipped[i]) + '\n';
  }
  if (skipped.size() > static_cast<size_t>(kListedInBox)) {
    *text += QStringLiteral("\n\u2026 and %1 more (see the details)")
                 .arg(skipped.size() - static_cast<size_t>(kListedInBox));
  } else {
    details->clear();
  }
}

}  // namespace

CalendarMenu::CalendarMenu(TableBusyFlag* busy_flag, std::string table_path, Clock* clock)
    : busy_flag_(busy_flag),
      table_path_(std::move(table_path)),
      clock_(clock != nullptr ? clock : &system_clock_) {
  choose_file = [](bool save) {
    const QString filter = QStringLiteral("iCalendar files (*.ics *.ical *.ifb);;All files (*)");
    return save ? QFileDialog::getSaveFileName(nullptr, QStringLiteral("Export reminders"),
                                               QStringLiteral("reminders.ics"), filter)
                : QFileDialog::getOpenFileName(nullptr, QStringLiteral("Import events"), QString(),
                                               filter);
  };
  show_result = [](const QString& title, const QString& text, const QString& details) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok);
    if (!details.isEmpty()) box.setDetailedText(details);
    box.exec();
  };
  show_message = [](const QString& text) { ShowWarningBox(nullptr, text); };
}

bool CalendarMenu::TakeTable() {
  if (busy_flag_->RequestTable(kRequestTake) == kGranted) return true;
  show_message(QString::fromLatin1(kBusyMessage));
  return false;
}

void CalendarMenu::Import() {
  if (!TakeTable()) return;
  const QString path = choose_file(false);
  if (!path.isEmpty() && !ending()) {
    const ImportResult result = ImportCalendarFile(table_path_, path.toStdString(), false);
    const QString name = QFileInfo(path).fileName();
    QString text;
    switch (result.outcome) {
      case ImportOutcome::kUnreadable:
        text = QStringLiteral("Nothing was imported.\n") + Text(result.error);
        break;
      case ImportOutcome::kTableFailed:
        text = QStringLiteral("The import stopped after %1: the table failed.\n")
                   .arg(Count(result.added.size(), "reminder", "reminders")) +
               Text(result.error);
        break;
      default:
        text = QStringLiteral("%1 from %2.")
                   .arg(result.added.empty() ? QStringLiteral("No reminder added")
                                             : Count(result.added.size(), "reminder", "reminders") +
                                                   QStringLiteral(" added"),
                        name);
    }
    QString details;
    ListSkipped(result.skipped, &text, &details);
    show_result(QStringLiteral("Import"), text, details);
  }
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
    if (!ExportTable(&table, clock_->Now(), std::time(nullptr), &result)) {
      text = QStringLiteral("Nothing was exported: the reminder table cannot be read.");
    } else if (!WriteCalendarFile(path.toStdString(), result.text, &why)) {
      text = QStringLiteral("Nothing was exported: %1 %2.").arg(path, Text(why));
    } else {
      text = QStringLiteral("%1 exported to %2.")
                 .arg(Count(static_cast<size_t>(result.exported), "reminder", "reminders"),
                      QFileInfo(path).fileName());
    }
    QString details;
    ListSkipped(result.skipped, &text, &details);
    show_result(QStringLiteral("Export"), text, details);
  }
  busy_flag_->RequestTable(kRequestRelease);
}

}  // namespace mindwick
