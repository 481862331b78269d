#include "ui/reminder_list_dialog.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <vector>

#include "reminders/reminder_record.h"
#include "reminders/reminder_row.h"
#include "reminders/reminder_scan.h"
#include "reminders/reminder_text.h"
#include "reminders/settings.h"
#include "table/table_file.h"
#include "ui/bitmaps.h"
#include "ui/dialog_host.h"
#include "ui/options_dialog.h"
#include "ui/popup_stacking.h"
#include "ui/program_icon.h"
#include "ui/reminder_edit_dialog.h"
#include "ui/table_failure.h"
#include "ui/template_layout.h"
#include "ui/text_fit.h"

namespace mindwick {
namespace {

// The table column that each list column sorts by.
const char* const kSortColumns[3] = {"Message", "Date", "Time"};

}  // namespace

ReminderListDialog::ReminderListDialog(const DialogContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
  setWindowTitle(QStringLiteral("Mindwick!"));
  DialogLayout layout(this);
  layout.SetClientSize(247, 90);

  list_ = Place(layout, new QTreeWidget(this), kListId, 7, 7, 234, 58);
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setItemsExpandable(false);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setAllColumnsShowFocus(true);
  list_->setIconSize(QSize(16, 16));
  list_->header()->setSectionsClickable(true);
  list_->header()->setSortIndicatorShown(false);
  list_->header()->setStretchLastSection(false);
  list_->header()->setSectionsMovable(false);
  // The selection stays as visible when the list loses the focus.
  QPalette palette = list_->palette();
  palette.setColor(QPalette::Inactive, QPalette::Highlight,
                   palette.color(QPalette::Active, QPalette::Highlight));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   palette.color(QPalette::Active, QPalette::HighlightedText));
  list_->setPalette(palette);
  list_->setAccessibleName(tr("Reminders"));
  list_->setAccessibleDescription(
      tr("F2 changes the selected reminder; Delete deletes the selected reminders and Ctrl+Z "
         "brings them back; the context menu offers Import, Export, About and Exit."));
  list_->installEventFilter(this);

  icon_ = Place(layout, MakeProgramIconLabel(this), kNoId, 7, 69, 20, 20);
  auto* ok = Place(layout, new QPushButton(tr("&Ok"), this), kOkId, 41, 71, 30, 14);
  add_ = Place(layout, new QPushButton(tr("&Add"), this), kAddId, 75, 71, 30, 14);
  delete_ = Place(layout, new QPushButton(tr("&Delete"), this), kDeleteId, 109, 71, 30, 14);
  auto* options = Place(layout, new QPushButton(tr("O&ptions"), this), kOptionsId, 143, 71, 30, 14);
  auto* help = Place(layout, new QPushButton(tr("&Help"), this), kHelpId, 176, 71, 30, 14);
  undo_ = Place(layout, new QPushButton(tr("&Undo"), this), kUndoId, 210, 71, 30, 14);
  undo_->setEnabled(false);
  undo_->setAccessibleDescription(tr("Brings back the reminders of the last Delete"));
  ok->setDefault(true);
  waiting_ = new QLabel(this);
  SetTemplateId(waiting_, kWaitingId);
  waiting_->hide();
  sync_line_ = new QLabel(this);
  SetTemplateId(sync_line_, kSyncStateId);
  sync_line_->hide();

  connect(ok, &QPushButton::clicked, this, &ReminderListDialog::Finish);
  connect(add_, &QPushButton::clicked, this, &ReminderListDialog::AddReminder);
  connect(delete_, &QPushButton::clicked, this, &ReminderListDialog::DeleteSelected);
  connect(options, &QPushButton::clicked, this, &ReminderListDialog::RunOptions);
  connect(help, &QPushButton::clicked, this, &ReminderListDialog::ShowHelp);
  connect(undo_, &QPushButton::clicked, this, &ReminderListDialog::UndoDelete);
  if (!context_.commands.empty() && context_.run_command) {
    command_menu_ = new QMenu(this);
    for (const DialogContext::Command& command : context_.commands) {
      QAction* action = command_menu_->addAction(command.text);
      const int id = command.id;
      // The list closes first: it holds the table, which Import and Export
      // need, and Exit is refused while it is open.
      connect(action, &QAction::triggered, this, [this, id] {
        Finish();
        context_.run_command(id);
      });
    }
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { command_menu_->popup(list_->viewport()->mapToGlobal(at)); });
  }
  auto* undo_key = new QShortcut(QKeySequence::Undo, this);
  connect(undo_key, &QShortcut::activated, this, &ReminderListDialog::UndoDelete);
  connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { EditSelected(); });
  connect(list_->header(), &QHeaderView::sectionClicked, this, &ReminderListDialog::SortByColumn);

  table_ = std::make_unique<TableFile>(
      context_.table_path, context_.fs != nullptr ? context_.fs : FileSystem::Default());
  table_opened_ = table_->IsOpen();
  // A table on a read-only disk is shown, but nothing in it can be changed.
  read_only_ = table_opened_ && table_->ReadOnly();
  add_->setEnabled(table_opened_ && !read_only_);
  delete_->setEnabled(table_opened_ && !read_only_);

  FitToTexts(this);
  // The template size is the smallest; the user may make the list larger.
  template_size_ = size();
  setMinimumSize(template_size_);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  setSizeGripEnabled(true);
  list_rect_ = list_->geometry();
  for (QWidget* w :
       std::initializer_list<QWidget*>{icon_, ok, add_, delete_, options, help, undo_}) {
    bottom_row_.push_back(w);
    bottom_row_rects_.push_back(w->geometry());
  }
  SetColumnWidths();
  if (!table_opened_ || table_->Query("", QueryNew) < 0) {
    unreadable_ = TableUnreadableText(context_.table_path, *table_);
  } else {
    Fill();
    if (read_only_) {
      unreadable_ = TableReadOnlyText(context_.table_path, *table_);
      list_->setToolTip(unreadable_);
      add_->setToolTip(unreadable_);
      delete_->setToolTip(unreadable_);
    }
  }
  if (context_.settings != nullptr) {
    const QSize remembered(context_.settings->ListWidth.load(),
                           context_.settings->ListHeight.load());
    if (remembered.width() > 0 && remembered.height() > 0) {
      resize(remembered.expandedTo(template_size_));
    }
  }
  Relayout();
  if ((context_.last_pass && table_opened_) || context_.sync_state) {
    waiting_timer_.setInterval(kWaitingCheckMs);
    connect(&waiting_timer_, &QTimer::timeout, this, [this] {
      CountWaitingAlarms();
      ShowSyncState();
    });
    waiting_timer_.start();
    CountWaitingAlarms();
    ShowSyncState();
  }
  list_->setFocus();
}

void ReminderListDialog::Relayout() {
  if (template_size_.isEmpty()) return;
  const int dw = std::max(0, width() - template_size_.width());
  const int dh = std::max(0, height() - template_size_.height());
  QRect list = list_rect_.adjusted(0, 0, dw, dh);
  // The lines take the list's bottom, the sync's the lowest.
  for (QLabel* label : {sync_line_, waiting_}) {
    if (label->isHidden()) continue;
    const int line = label->sizeHint().height();
    label->setGeometry(list.x(), list.bottom() - line + 1, list.width(), line);
    list.setBottom(list.bottom() - line - 2);
  }
  if (list != list_->geometry()) {
    list_->setGeometry(list);
    FitColumns();  // the columns share the new width as they shared the old
  }
  for (size_t i = 0; i < bottom_row_.size(); ++i) {
    bottom_row_[i]->setGeometry(bottom_row_rects_[i].translated(0, dh));
  }
}

void ReminderListDialog::RememberSize() {
  Settings* settings = context_.settings;
  if (settings == nullptr) return;
  const QSize now = size();
  const QSize before(settings->ListWidth.load(), settings->ListHeight.load());
  // The template size is not stored: a larger font later still gets it.
  if (now == template_size_ && before.isEmpty()) return;
  if (now == before) return;
  settings->ListWidth.store(now.width());
  settings->ListHeight.store(now.height());
  // Written at once, as the options' Ok does; a failed write is tried
  // again at exit, where every setting is written.
  if (!context_.ini_path.empty()) static_cast<void>(SaveSettings(context_.ini_path, *settings));
}

void ReminderListDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Relayout();
}

void ReminderListDialog::CountWaitingAlarms() {
  if (!context_.last_pass || table_ == nullptr || !table_opened_) return;
  ScanOptions options;
  options.now = context_.clock != nullptr ? context_.clock->Now() : SystemClock().Now();
  options.since = context_.last_pass();
  options.dry_run = true;
  int count = 0;
  ScanReminders(table_.get(), options, [&count](Alarm) {
    ++count;
    return true;
  });
  if (count == waiting_count_ && waiting_->isHidden() == (count == 0)) return;
  waiting_count_ = count;
  waiting_->setText(tr("%n alarm(s) wait(s) until you close this list", nullptr, count));
  waiting_->setVisible(count > 0);
  Relayout();
}

void ReminderListDialog::ShowSyncState() {
  if (!context_.sync_state) return;
  const QString line = context_.sync_state();
  if (line == sync_line_->text() && sync_line_->isHidden() == line.isEmpty()) return;
  sync_line_->setText(line);
  sync_line_->setVisible(!line.isEmpty());
  Relayout();
}

ReminderListDialog::~ReminderListDialog() = default;

void ReminderListDialog::SetColumnWidths() {
  list_->setColumnCount(3);
  list_->setHeaderLabels({tr("Reminder"), tr("What day?"), tr("Time")});
  list_->headerItem()->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
  list_->headerItem()->setTextAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
  list_->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
  FitColumns();
}

void ReminderListDialog::FitColumns() {
  int scroll_bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list_);
  int w = list_->width() - scroll_bar - 5;
  list_->setColumnWidth(0, w * 50 / 100);
  list_->setColumnWidth(1, w * 30 / 100);
  list_->setColumnWidth(2, w * 20 / 100);
}

void ReminderListDialog::Fill() {
  const QIcon icons[3] = {ListImage(0), ListImage(1), ListImage(2)};
  std::vector<uint8_t> buffer(static_cast<size_t>(std::max(table_->RowSize(), kReminderRowSize)));
  QList<QTreeWidgetItem*> items;
  int32_t record = -1;
  for (const uint8_t* raw = table_->First(&record); raw != nullptr; raw = table_->Next(&record)) {
    // A foreign table may have shorter rows; the row is read from a buffer
    // of at least the reminder's size.
    std::copy(raw, raw + table_->RowSize(), buffer.begin());
    // A table of the record form carries each row's rule (a ByRule row's
    // words, a whole day's missing time); an old table has none.
    const ReminderRecord stored = DecodeRecord(buffer.data(), table_->RowSize());
    const ReminderRow& row = stored.row;
    auto* item = new QTreeWidgetItem();
    item->setText(0, QString::fromUtf8(row.Message()));
    int icon = ReminderListIcon(row);
    if (icon >= 0 && icon <= 2) item->setIcon(0, icons[icon]);
    item->setData(0, Qt::UserRole, record);
    item->setText(1, QString::fromStdString(DescribeWhen(row, stored.rule)));
    item->setText(2, QString::fromStdString(FormatReminderTime(row, stored.rule)));
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    items.append(item);
  }
  list_->addTopLevelItems(items);
}

void ReminderListDialog::Reload() {
  list_->clear();
  if (table_ == nullptr || !table_opened_) return;
  if (table_->Query("", QueryNew) >= 0) Fill();
}

void ReminderListDialog::EditSelected() {
  if (!table_opened_ || read_only_ || table_ == nullptr) return;
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = list_->topLevelItem(i);
    if (!item->isSelected()) continue;
    int changed = 0;
    ReminderEditDialog edit(table_.get(), item->data(0, Qt::UserRole).toInt(), &changed, context_,
                            this);
    HostOf(context_)->RunModal(&edit);
    if (changed == 1) Reload();
    return;
  }
}

void ReminderListDialog::AddReminder() {
  if (!table_opened_ || read_only_ || table_ == nullptr) return;
  int changed = 0;
  ReminderEditDialog edit(table_.get(), -1, &changed, context_, this);
  HostOf(context_)->RunModal(&edit);
  if (changed == 1) Reload();
}

void ReminderListDialog::DeleteSelected() {
  if (!table_opened_ || table_ == nullptr) return;
  std::vector<int32_t> records;
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = list_->topLevelItem(i);
    if (item->isSelected()) records.push_back(item->data(0, Qt::UserRole).toInt());
  }
  if (records.empty()) return;
  // A selection can reach far out of sight: more than one line is deleted
  // only after the user has seen how many.
  if (records.size() > 1) {
    const int n = static_cast<int>(records.size());
    if (HostOf(context_)->ShowMessage(this, tr("Delete %n reminder(s)?", nullptr, n),
                                      MessageIcon::kQuestion,
                                      MessageButtons::kYesNo) != kAnswerYes) {
      return;
    }
  }
  QString failure;
  std::vector<std::vector<uint8_t>> rows;
  for (int32_t record : records) {
    // The row is kept for Undo before it goes. Every selected line is
    // tried; the first refusal is shown.
    std::vector<uint8_t> row(static_cast<size_t>(std::max(table_->RowSize(), 1)));
    const bool read = table_->Read(record, row.data()) == 1;
    if (table_->Delete(record) < 0) {
      if (failure.isEmpty()) failure = TableFailureText(kDeleteFailedText, *table_);
      continue;
    }
    if (read) rows.push_back(std::move(row));
  }
  if (!rows.empty()) deleted_.push_back(std::move(rows));
  undo_->setEnabled(!deleted_.empty());
  Reload();
  if (!failure.isEmpty()) ShowTableFailure(context_, this, failure);
}

void ReminderListDialog::UndoDelete() {
  if (deleted_.empty() || table_ == nullptr || !table_opened_) return;
  std::vector<std::vector<uint8_t>> rows = std::move(deleted_.back());
  deleted_.pop_back();
  QString failure;
  // The rows come back as new lines at the end of the table, as they were.
  for (const std::vector<uint8_t>& row : rows) {
    if (table_->Append(row.data()) < 0 && failure.isEmpty()) {
      failure = TableFailureText(kUndoFailedText, *table_);
    }
  }
  undo_->setEnabled(!deleted_.empty());
  Reload();
  if (!failure.isEmpty()) ShowTableFailure(context_, this, failure);
}

void ReminderListDialog::RunOptions() {
  int years_incremented = 0;
  OptionsDialog options(table_opened_ && !read_only_ ? table_.get() : nullptr, &years_incremented,
                        context_, this);
  HostOf(context_)->RunModal(&options);
  if (years_incremented == 1) Reload();
}

void ReminderListDialog::ShowHelp() {
  if (context_.show_help) context_.show_help(kHelpList);
}

void ReminderListDialog::SortByColumn(int column) {
  if (column < 0 || column > 2) return;
  list_->clear();
  if (!table_opened_ || table_ == nullptr) return;
  // A sort that fails (no memory for the keys, a read error) says why; the
  // list then shows what the walk still gives.
  if (table_->Sort(kSortColumns[column]) < 0) {
    ShowTableFailure(context_, this, TableUnreadableText(context_.table_path, *table_));
  }
  Fill();
}

void ReminderListDialog::Finish() {
  if (!finished_) {
    finished_ = true;
    waiting_timer_.stop();
    RememberSize();
    if (table_ != nullptr && table_opened_ && !read_only_) {
      int compressed = table_->Compress();
      std::string path = table_->Path().empty() ? context_.table_path : table_->Path();
      const QString failure =
          compressed < 0 ? TableFailureText(kCompactFailedText, *table_) : QString();
      table_.reset();
      // A compaction that failed half way can leave the reminders under
      // its working names; put them back under their name while the table is
      // still ours, so the scheduler finds them at its next pass.
      if (compressed < 0) {
        // If this fails too, the next start puts them back before anything else.
        static_cast<void>(
            RecoverCompaction(path, context_.fs != nullptr ? context_.fs : FileSystem::Default()));
        ShowTableFailure(context_, this, failure);
      }
    }
    table_.reset();
  }
  done(1);
}

void ReminderListDialog::reject() { AddReminder(); }

void ReminderListDialog::closeEvent(QCloseEvent* event) {
  Finish();
  event->accept();
}

bool ReminderListDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() == Qt::NoModifier && key->key() == Qt::Key_F2) {
      EditSelected();
      return true;
    }
    if (key->modifiers() == Qt::NoModifier && key->key() == Qt::Key_Delete) {
      if (delete_->isEnabled()) DeleteSelected();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void ReminderListDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Said once, after the list is on screen, so the message has its window.
  if (!unreadable_.isEmpty() && !unreadable_shown_) {
    unreadable_shown_ = true;
    QTimer::singleShot(0, this, [this] { ShowTableFailure(context_, this, unreadable_); });
  }
  // Opened from the tray, with no window of ours in front: take the
  // foreground ourselves.
  raise();
  activateWindow();
  // Alarms already on screen stay above the list.
  RaiseKeptAbove();
}

void ReminderListDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Clicked to the front, the list would cover the alarms again.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) RaiseKeptAbove();
}

}  // namespace mindwick
