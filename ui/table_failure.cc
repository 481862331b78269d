/*
 * Builds the texts that tell the user why a reminder table could not be read, written or changed,
 * and shows them in a message box. The text functions read the error state out of the TableFile at
 * the moment of the call, so they belong right after the operation that failed. They return a
 * QString and show nothing; ShowTableFailure hands such a text to the dialog host.
 */
#include "ui/table_failure.h"

#include <QCoreApplication>
#include <cstring>
#include <filesystem>

#include "table/compaction_paths.h"
#include "table/error_text.h"
#include "table/table_file.h"
#include "ui/dialog_host.h"
#include "ui/translations.h"

namespace mindwick {

namespace {

// The table's failure with its fixed message in the user's language; the
// operating system's reason stays as the C library gives it.
QString ShownFailureText(const TableFile& table) {
  return QString::fromStdString(FailureText(table, TranslatedErrorText(table.LastError())));
}

}  // namespace

// what is an English source text such as kSaveFailedText and serves as the lookup key in the
// mindwick::TableFailure context; a text without a translation there comes out in English.
QString TableFailureText(const char* what, const TableFile& table) {
  return QCoreApplication::translate("mindwick::TableFailure", what) + QStringLiteral("\n") +
         ShownFailureText(table);
}

QString TableUnreadableText(const std::string& table_path, const TableFile& table) {
  const std::string name = std::filesystem::path(table_path).filename().string();
  // The file opened but is no table: "Open error" alone would send the user
  // looking for a missing file. Say it is damaged and what can be done.
  if (table.LastError() == kErrOpen && table.LastOsError() == 0) {
    // One arg call fills %1 and %2 in a single pass, so a file name that itself contains "%2" is
    // not filled in a second time.
    QString text = QCoreApplication::translate(
                       "mindwick::TableFailure",
                       "Mindwick cannot read %1: the file is damaged. Mindwick leaves it as it "
                       "is.\nmindwick-table info %2 shows what is wrong with it.",
                       "%1 the file name, %2 its full path")
                       .arg(QString::fromStdString(name), QString::fromStdString(table_path));
    const std::string backup = CompactionPathsFor(table_path).backup;
    std::error_code error;
    // The error_code form does not throw: a backup that cannot be looked at counts as absent, and
    // the text goes without it.
    if (std::filesystem::exists(backup, error)) {
      text += QStringLiteral("\n") +
              QCoreApplication::translate("mindwick::TableFailure",
                                          "A copy from before the last tidy-up is at hand: %1",
                                          "%1 the copy's full path")
                  .arg(QString::fromStdString(backup));
    }
    return text;
  }
  return QCoreApplication::translate("mindwick::TableFailure", "Mindwick cannot read %1:\n%2",
                                     "%1 the file name, %2 why")
      .arg(QString::fromStdString(name), ShownFailureText(table));
}

QString TableReadOnlyText(const std::string& table_path, const TableFile& table) {
  const std::string name = std::filesystem::path(table_path).filename().string();
  return QCoreApplication::translate(
             "mindwick::TableFailure",
             "Mindwick cannot write %1:\n%2\nThe reminders are shown, but cannot be changed.",
             "%1 the file name, %2 why (for example: Read-only file system)")
      .arg(QString::fromStdString(name),
           QString::fromStdString(std::strerror(table.ReadOnlyReason())));
}

void ShowTableFailure(const DialogContext& context, QWidget* parent, const QString& text) {
  HostOf(context)->ShowMessage(parent, text, MessageIcon::kExclamation, MessageButtons::kOk);
}

}  // namespace mindwick
