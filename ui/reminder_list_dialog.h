// ReminderListDialog: the modal list of every reminder, one line per live row
// of the reminder table, with Add, Delete, Options, Help, a sort on each
// column heading and double click to edit. It owns an open TableFile for its
// whole life, lends it to the edit and options dialogs, and compacts and
// closes it when it ends (Ok, the close box or Alt+F4). Escape issues Add
// (the Add button takes the dialog's cancel role), so a new reminder is one
// key away and Escape never throws the list away. Each line keeps the record
// number of its row as item data, so every command acts on the record
// whatever the order.
//
// When the table does not open, a message box says why (the table's error
// text and the operating system's reason) instead of showing an empty list
// in silence; Add and Delete are disabled and do nothing, the options run
// without a table (settings only) and Ok writes nothing. A Delete or the
// compaction on Ok that the table refuses is shown the same way. UI thread only; the caller holds
// the table busy flag while the dialog runs.
#ifndef MINDWICK_UI_REMINDER_LIST_DIALOG_H_
#define MINDWICK_UI_REMINDER_LIST_DIALOG_H_

#include <QDialog>
#include <cstdint>
#include <memory>

#include "ui/dialog_context.h"

class QTreeWidget;
class QPushButton;

namespace mindwick {

class TableFile;

class ReminderListDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kListId = 1022;
  static constexpr int kOkId = 1;
  static constexpr int kAddId = 2;
  static constexpr int kDeleteId = 3;
  static constexpr int kOptionsId = 4;
  static constexpr int kHelpId = 1034;

  explicit ReminderListDialog(const DialogContext& context, QWidget* parent = nullptr);
  ~ReminderListDialog() override;

  // The commands, as the buttons, the list and its headings issue them.
  void EditSelected();
  void AddReminder();
  void DeleteSelected();
  void RunOptions();
  void ShowHelp();
  void SortByColumn(int column);
  // Ok and every close request: compact, close the table, end with 1.
  void Finish();
  // Clears the list and fills it again from a new query, in record order.
  void Reload();

  bool TableOpened() const { return table_opened_; }
  // The table while the dialog holds it open; null after Finish.
  TableFile* Table() const { return table_.get(); }

 protected:
  void reject() override;  // Escape: Add
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // F2 and Delete in the list: the keyboard's double click and Delete button.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Fill();
  void SetColumnWidths();

  DialogContext context_;
  std::unique_ptr<TableFile> table_;
  bool table_opened_ = false;
  bool finished_ = false;
  bool read_only_ = false;  // opened for reading only: shown, never changed
  // Why the table could not be read, or written when it is read-only; empty
  // when all is well.
  QString unreadable_;
  bool unreadable_shown_ = false;
  QTreeWidget* list_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* delete_ = nullptr;
};

}  // namespace mindwick

#endif  // MINDWICK_UI_REMINDER_LIST_DIALOG_H_
