// ReminderListDialog: the modal list of every reminder, one line per live row
// of the reminder table, with Add, Delete, Undo, Options, Help, a sort on
// each column heading and double click to edit. It owns an open TableFile
// for its whole life, lends it to the edit and options dialogs, and compacts
// and closes it when it ends (Ok, the close box or Alt+F4). Escape issues Add
// (the Add button takes the dialog's cancel role), so a new reminder is one
// key away and Escape never throws the list away. Each line keeps the record
// number of its row as item data, so every command acts on the record
// whatever the order.
//
// Delete asks before it deletes more than one line; Undo (and Ctrl+Z) puts
// the rows of each Delete back until Ok, since they are still in the file.
// The list opens at the size the user last gave it (the template size is the
// smallest) and keeps that size in the settings when it ends. While it holds
// the table the scheduler fires nothing; a line says how many alarms wait
// for it to close. Its right-click menu carries the program's other commands
// (from the context), run after the list has closed.
//
// When the table does not open, a message box says why (the table's error
// text and the operating system's reason) instead of showing an empty list
// in silence; Add and Delete are disabled and do nothing, the options run
// without a table (settings only) and Ok writes nothing. A Delete or the
// compaction on Ok that the table refuses is shown the same way. UI thread
// only; the caller holds the table busy flag while the dialog runs.
#ifndef MINDWICK_UI_REMINDER_LIST_DIALOG_H_
#define MINDWICK_UI_REMINDER_LIST_DIALOG_H_

#include <QDialog>
#include <QRect>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/dialog_context.h"

class QLabel;
class QMenu;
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
  static constexpr int kUndoId = 5;
  static constexpr int kWaitingId = 6;    // the line on alarms that wait
  static constexpr int kSyncStateId = 7;  // the line on the last calendar sync
  // How often the list counts the alarms that wait for it to close, and
  // looks at the last sync.
  static constexpr int kWaitingCheckMs = 5000;

  explicit ReminderListDialog(const DialogContext& context, QWidget* parent = nullptr);
  ~ReminderListDialog() override;

  // The commands, as the buttons, the list and its headings issue them.
  void EditSelected();
  void AddReminder();
  // Deletes the selected lines; more than one only after a Yes to a question
  // that names how many.
  void DeleteSelected();
  // Brings back the lines of the last Delete (Ctrl+Z, the Undo button);
  // possible until Ok, as the deleted rows stay in the file until then.
  void UndoDelete();
  // Counts the alarms that have fallen due since the scheduler's last pass
  // and shows the line that says they wait; hidden when none do.
  void CountWaitingAlarms();
  // Shows the context's line on the last calendar sync, when it has one.
  void ShowSyncState();
  int WaitingAlarms() const { return waiting_count_; }
  // The right-click menu of the list: the context's commands; null when
  // there are none.
  QMenu* CommandMenu() const { return command_menu_; }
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
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // F2 and Delete in the list: the keyboard's double click and Delete button.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Fill();
  void SetColumnWidths();
  // Half, three tenths and a fifth of the list's usable width.
  void FitColumns();
  // Places the controls for the dialog's size: the list takes what the
  // dialog grew by, the buttons keep to the bottom.
  void Relayout();
  // Keeps a size the user gave the list in the settings, and writes them.
  void RememberSize();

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
  QPushButton* undo_ = nullptr;
  QLabel* waiting_ = nullptr;
  QLabel* sync_line_ = nullptr;
  QWidget* icon_ = nullptr;
  std::vector<QWidget*> bottom_row_;  // the icon and the buttons
  std::vector<QRect> bottom_row_rects_;
  QRect list_rect_;
  QSize template_size_;
  // The rows of each Delete, newest last, for Undo.
  std::vector<std::vector<std::vector<uint8_t>>> deleted_;
  int waiting_count_ = 0;
  QTimer waiting_timer_;
  QMenu* command_menu_ = nullptr;
};

}  // namespace mindwick

#endif  // MINDWICK_UI_REMINDER_LIST_DIALOG_H_
