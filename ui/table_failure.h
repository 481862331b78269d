// The message box that reports a failed table operation in the dialogs:
// what could not be done, then the table's error text with the operating
// system's reason, so that no write fails in silence. UI thread only.
#ifndef MINDWICK_UI_TABLE_FAILURE_H_
#define MINDWICK_UI_TABLE_FAILURE_H_

#include <QString>

#include "ui/dialog_context.h"

class QWidget;

namespace mindwick {

class TableFile;

// In English; TableFailureText shows them through the translation.
inline constexpr const char* kSaveFailedText =
    QT_TRANSLATE_NOOP("mindwick::TableFailure", "The reminder could not be saved.");
inline constexpr const char* kDeleteFailedText =
    QT_TRANSLATE_NOOP("mindwick::TableFailure", "The reminder could not be deleted.");
inline constexpr const char* kUndoFailedText =
    QT_TRANSLATE_NOOP("mindwick::TableFailure", "The deleted reminders could not be brought back.");
inline constexpr const char* kCompactFailedText =
    QT_TRANSLATE_NOOP("mindwick::TableFailure", "The reminder table could not be tidied up.");
inline constexpr const char* kIncrementFailedText =
    QT_TRANSLATE_NOOP("mindwick::TableFailure", "The years could not be incremented.");
inline constexpr const char* kIncrementPartialText = QT_TRANSLATE_NOOP(
    "mindwick::TableFailure", "The years were incremented only in part; please try again.");

// "<what, translated>\n<error text>: <reason>".
QString TableFailureText(const char* what, const TableFile& table);
// "Mindwick cannot read <file name>:\n<error text>: <reason>"; for a file
// that opens but is no table, that it is damaged, the tool command that
// shows more, and the compaction's backup when one is at hand.
QString TableUnreadableText(const std::string& table_path, const TableFile& table);
// "Mindwick cannot write <file name>:\n<reason>\n<the reminders are shown
// but cannot be changed>", for a table opened for reading only.
QString TableReadOnlyText(const std::string& table_path, const TableFile& table);
// Shows text in a warning box through the context's host.
void ShowTableFailure(const DialogContext& context, QWidget* parent, const QString& text);

}  // namespace mindwick

#endif  // MINDWICK_UI_TABLE_FAILURE_H_
