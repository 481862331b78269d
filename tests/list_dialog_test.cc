#include "ui/reminder_list_dialog.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "table/compaction_paths.h"
#include "tests/support/fault_file_system.h"
#include "tests/ui_test_support.h"
#include "ui/options_dialog.h"
#include "ui/reminder_edit_dialog.h"
#include "ui/table_failure.h"
#include "ui/translations.h"

namespace mindwick {
namespace {

class ListDialogTest : public ReminderTableFixture {
 protected:
  // Rows chosen so that every column orders them differently, with ties.
  void CreateFixture() {
    CreateTable({
        MakeRow(SpecificDate, "pay rent", 1, 8, 2000, 9, 0),        // 0
        MakeRow(EveryDay, "Call mum", 40, 0, 0, 18, 30),            // 1
        MakeRow(DayOfMonth, "backup", 15, 0, 0, 9, 0, 15),          // 2
        MakeRow(DayOfWeek, "Bins out", 34, 0, 0, 7, 15, 2),         // 3
        MakeRow(SpecificDate, "dentist", 3, 3, 2000, 14, 5, 0, 3),  // 4 (fired)
        MakeRow(EveryWeekday, "stand-up", 41, 0, 0, 9, 0),          // 5
    });
  }

  QTreeWidget* List(ReminderListDialog* dialog) {
    return Control<QTreeWidget>(dialog, ReminderListDialog::kListId);
  }

  static std::vector<int> Records(QTreeWidget* list) {
    std::vector<int> records;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
      records.push_back(list->topLevelItem(i)->data(0, Qt::UserRole).toInt());
    }
    return records;
  }

  static void ClickHeading(QTreeWidget* list, int column) {
    QHeaderView* header = list->header();
    int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
  }
};

TEST_F(ListDialogTest, FillsOneLinePerLiveRowWithTextsImagesAndRecordNumbers) {
  CreateFixture();
  {
    TableFile table(path_);
    ASSERT_GE(table.Delete(1), 0);
  }
  ReminderListDialog dialog(context_);
  QTreeWidget* list = List(&dialog);
  ASSERT_EQ(list->columnCount(), 3);
  EXPECT_EQ(list->headerItem()->text(0), "Reminder");
  EXPECT_EQ(list->headerItem()->text(1), "What day?");
  EXPECT_EQ(list->headerItem()->text(2), "Time");
  EXPECT_TRUE(list->headerItem()->textAlignment(2) & Qt::AlignRight);
  EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);

  EXPECT_EQ(Records(list), (std::vector<int>{0, 2, 3, 4, 5}));
  struct Line {
    const char* message;
    const char* when;
    const char* time;
  } expected[] = {
      {"pay rent", "Aug 1st, 2000", "9:00 AM"}, {"backup", "Every 15th", "9:00 AM"},
      {"Bins out", "Tuesdays", "7:15 AM"},      {"dentist", "Mar 3rd, 2000", "2:05 PM"},
      {"stand-up", "Weekdays", "9:00 AM"},
  };
  for (int i = 0; i < 5; ++i) {
    QTreeWidgetItem* item = list->topLevelItem(i);
    EXPECT_EQ(item->text(0), expected[i].message);
    EXPECT_EQ(item->text(1), expected[i].when);
    EXPECT_EQ(item->text(2), expected[i].time);
    EXPECT_FALSE(item->icon(0).isNull());
  }
  // Image by row: green (pending date) and red (fired date) differ from the
  // blue of the recurring kinds.
  QImage pending = list->topLevelItem(0)->icon(0).pixmap(16).toImage();
  QImage fired = list->topLevelItem(3)->icon(0).pixmap(16).toImage();
  QImage recurring = list->topLevelItem(1)->icon(0).pixmap(16).toImage();
  EXPECT_EQ(pending.pixelColor(7, 8), QColor(0, 128, 0));
  EXPECT_EQ(fired.pixelColor(7, 8), QColor(255, 0, 0));
  EXPECT_EQ(recurring.pixelColor(7, 8), QColor(0, 0, 255));
  EXPECT_EQ(recurring.pixelColor(0, 0).alpha(), 0);  // white is transparent
}

TEST_F(ListDialogTest, ColumnWidthsAreHalfThirdAndFifthOfTheUsableWidth) {
  CreateTable({});
  ReminderListDialog dialog(context_);
  QTreeWidget* list = List(&dialog);
  int w = list->width() - dialog.style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 5;
  EXPECT_EQ(list->columnWidth(0), w * 50 / 100);
  EXPECT_EQ(list->columnWidth(1), w * 30 / 100);
  EXPECT_EQ(list->columnWidth(2), w * 20 / 100);
}

TEST_F(ListDialogTest, HeadingClickSortsStablyByEachColumn) {
  CreateFixture();
  ReminderListDialog dialog(context_);
  dialog.show();
  QTreeWidget* list = List(&dialog);
  struct Case {
    int column;
    std::vector<int> order;
  } cases[] = {
      // Message, without regard to case.
      {0, {2, 3, 1, 4, 0, 5}},
      // Date: day of month, weekday, every day, weekdays, then dates.
      {1, {2, 3, 1, 5, 4, 0}},
      // Time: the three 9:00 reminders keep the order the list showed.
      {2, {3, 2, 5, 0, 4, 1}},
  };
  for (const Case& c : cases) {
    ClickHeading(list, c.column);
    EXPECT_EQ(Records(list), c.order) << "column " << c.column;
  }
  // Sorting by time from the date order keeps the date order among ties.
  ClickHeading(list, 1);
  ClickHeading(list, 2);
  EXPECT_EQ(Records(list), (std::vector<int>{3, 2, 5, 0, 4, 1}));
  // A second click on the same heading gives the same order.
  ClickHeading(list, 2);
  EXPECT_EQ(Records(list), (std::vector<int>{3, 2, 5, 0, 4, 1}));
}

// One line goes at once; more than one only after a Yes to a question that
// names how many. Undo (the button or Ctrl+Z) brings back each Delete, the
// newest first, until Ok.
TEST_F(ListDialogTest, DeleteAsksForMoreThanOneLineAndUndoBringsThemBack) {
  struct Case {
    const char* name;
    std::vector<int> lines;
    std::optional<int> answer;  // the question's answer; none: no question
    std::vector<int> records_after;
  } cases[] = {
      {"one line, no question", {2}, std::nullopt, {0, 1, 3, 4, 5}},
      {"three lines, No", {1, 2, 4}, kAnswerNo, {0, 1, 2, 3, 4, 5}},
      {"three lines, Yes", {1, 2, 4}, kAnswerYes, {0, 3, 5}},
  };
  ASSERT_TRUE(InstallTranslations(QStringLiteral("en")));  // the English plural forms
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(path_);
    CreateFixture();
    host_.messages.clear();
    if (c.answer) host_.answers.push_back(*c.answer);
    ReminderListDialog dialog(context_);
    QTreeWidget* list = List(&dialog);
    for (int line : c.lines) list->topLevelItem(line)->setSelected(true);
    auto* undo = Control<QPushButton>(&dialog, ReminderListDialog::kUndoId);
    EXPECT_FALSE(undo->isEnabled());
    Click(&dialog, ReminderListDialog::kDeleteId);
    if (c.answer) {
      ASSERT_EQ(host_.messages.size(), 1u);
      EXPECT_EQ(host_.messages[0].text, "Delete 3 reminders?");
      EXPECT_EQ(host_.messages[0].buttons, MessageButtons::kYesNo);
    } else {
      EXPECT_TRUE(host_.messages.empty());
    }
    EXPECT_EQ(Records(list), c.records_after);
    EXPECT_EQ(undo->isEnabled(), c.records_after.size() < 6);
  }

  // Two Deletes, undone newest first, by Ctrl+Z and by the button; the
  // lines come back at the end, and stay after Ok tidies the table up.
  std::filesystem::remove(path_);
  CreateFixture();
  host_.messages.clear();
  host_.answers.push_back(kAnswerYes);
  ReminderListDialog dialog(context_);
  dialog.show();
  QTreeWidget* list = List(&dialog);
  list->topLevelItem(0)->setSelected(true);
  Click(&dialog, ReminderListDialog::kDeleteId);  // pay rent
  for (int line : {0, 1}) list->topLevelItem(line)->setSelected(true);
  Click(&dialog, ReminderListDialog::kDeleteId);  // Call mum, backup
  EXPECT_EQ(LiveMessages(), (std::vector<std::string>{"Bins out", "dentist", "stand-up"}));
  QApplication::setActiveWindow(&dialog);
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(LiveMessages(),
            (std::vector<std::string>{"Bins out", "dentist", "stand-up", "Call mum", "backup"}));
  Click(&dialog, ReminderListDialog::kUndoId);
  EXPECT_FALSE(Control<QPushButton>(&dialog, ReminderListDialog::kUndoId)->isEnabled());
  Click(&dialog, ReminderListDialog::kOkId);
  const std::vector<std::pair<int32_t, ReminderRow>> rows = LiveRows();
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[5].second.Message(), "pay rent");
  EXPECT_EQ(rows[5].second.year, 2000);  // the whole row, not just the text
  EXPECT_EQ(rows[5].second.month, 8);
  const ReminderRow dentist = rows[1].second;
  EXPECT_EQ(dentist.Message(), "dentist");
  EXPECT_EQ(dentist.last_day_done, 3);
}

// The list grows with its window; the template size is the smallest; the
// size is kept in the settings file and the next list opens at it.
TEST_F(ListDialogTest, TheListGrowsWithItsWindowAndRemembersItsSize) {
  CreateFixture();
  context_.ini_path = (dir_ / "mindwick.ini").string();
  QSize template_size;
  QRect list_at, ok_at;
  {
    ReminderListDialog dialog(context_);
    dialog.show();
    template_size = dialog.size();
    list_at = List(&dialog)->geometry();
    ok_at = FindControl(&dialog, ReminderListDialog::kOkId)->geometry();
    EXPECT_EQ(dialog.minimumSize(), template_size);
    dialog.resize(template_size + QSize(300, 200));
    EXPECT_EQ(List(&dialog)->geometry(), list_at.adjusted(0, 0, 300, 200));
    // The columns share the new width: the message column takes half.
    EXPECT_NEAR(List(&dialog)->columnWidth(0), List(&dialog)->width() / 2, 12);
    EXPECT_EQ(FindControl(&dialog, ReminderListDialog::kOkId)->geometry(),
              ok_at.translated(0, 200));
    dialog.resize(template_size - QSize(50, 50));
    EXPECT_EQ(dialog.size(), template_size);
    dialog.resize(template_size + QSize(120, 80));
    Click(&dialog, ReminderListDialog::kOkId);
  }
  EXPECT_EQ(settings_.ListWidth.load(), template_size.width() + 120);
  EXPECT_EQ(settings_.ListHeight.load(), template_size.height() + 80);
  Settings loaded;
  LoadSettings(context_.ini_path, &loaded);
  EXPECT_EQ(loaded.ListWidth.load(), template_size.width() + 120);
  EXPECT_EQ(loaded.ListHeight.load(), template_size.height() + 80);
  ReminderListDialog again(context_);
  EXPECT_EQ(again.size(), template_size + QSize(120, 80));
  EXPECT_EQ(List(&again)->geometry(), list_at.adjusted(0, 0, 120, 80));
}

// Without a tray, the list's right-click menu reaches the other commands:
// the list closes (its table tidied up and released), then the command runs.
TEST_F(ListDialogTest, TheContextMenuRunsTheOtherCommandsAfterClosingTheList) {
  CreateFixture();
  std::vector<int> ran;
  context_.commands = {{"&Import…", 7}, {"E&xit", 9}};
  context_.run_command = [&](int id) { ran.push_back(id); };
  ReminderListDialog dialog(context_);
  dialog.show();
  QMenu* menu = dialog.CommandMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->actions().size(), 2);
  EXPECT_EQ(menu->actions()[1]->text(), "E&xit");
  EXPECT_EQ(List(&dialog)->contextMenuPolicy(), Qt::CustomContextMenu);
  menu->actions()[1]->trigger();
  EXPECT_EQ(ran, std::vector<int>{9});
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), 1);
  EXPECT_EQ(dialog.Table(), nullptr);  // closed before the command runs

  context_.commands.clear();
  ReminderListDialog plain(context_);
  EXPECT_EQ(plain.CommandMenu(), nullptr);
}

// While the list holds the table, due alarms wait; the list says how many.
TEST_F(ListDialogTest, TheListSaysHowManyAlarmsWaitForIt) {
  ASSERT_TRUE(InstallTranslations(QStringLiteral("en")));
  CreateTable({
      MakeRow(EveryDay, "Stretch", 40, 0, 0, 8, 10),  // due at 8:10
      MakeRow(EveryDay, "Tea", 40, 0, 0, 8, 30),      // due at 8:30
      MakeRow(EveryDay, "Lunch", 40, 0, 0, 12, 0),
  });
  std::optional<SystemTime> last_pass = At(2000, 7, 5, 8, 0);
  context_.last_pass = [&last_pass] { return last_pass; };
  clock_.Set(At(2000, 7, 5, 8, 20));
  ReminderListDialog dialog(context_);
  dialog.show();
  auto* line = Control<QLabel>(&dialog, ReminderListDialog::kWaitingId);
  EXPECT_EQ(dialog.WaitingAlarms(), 1);
  EXPECT_TRUE(line->isVisible());
  EXPECT_EQ(line->text(), "1 alarm waits until you close this list");
  EXPECT_LT(List(&dialog)->geometry().bottom(), line->geometry().top());
  clock_.Set(At(2000, 7, 5, 8, 35));
  dialog.CountWaitingAlarms();
  EXPECT_EQ(line->text(), "2 alarms wait until you close this list");
  // Nothing written: the scheduler still finds them when the list closes.
  EXPECT_EQ(LiveRows()[0].second.last_day_done, 0);
  // Before any is due, the list says nothing.
  clock_.Set(At(2000, 7, 5, 8, 5));
  dialog.CountWaitingAlarms();
  EXPECT_EQ(dialog.WaitingAlarms(), 0);
  EXPECT_FALSE(line->isVisible());
}

// With a calendar server account the list also says how the last sync
// went, beneath the waiting alarms' line; nothing before the first sync.
TEST_F(ListDialogTest, TheListSaysHowTheLastSyncWent) {
  CreateTable({MakeRow(EveryDay, "Stretch", 40, 0, 0, 8, 10)});
  std::optional<SystemTime> last_pass = At(2000, 7, 5, 8, 0);
  context_.last_pass = [&last_pass] { return last_pass; };
  clock_.Set(At(2000, 7, 5, 8, 20));
  QString state;
  context_.sync_state = [&state] { return state; };
  ReminderListDialog dialog(context_);
  dialog.show();
  auto* waiting = Control<QLabel>(&dialog, ReminderListDialog::kWaitingId);
  auto* sync = Control<QLabel>(&dialog, ReminderListDialog::kSyncStateId);
  EXPECT_FALSE(sync->isVisible());
  state = "Sync failed at 08:19: the server did not answer in time";
  dialog.ShowSyncState();
  EXPECT_TRUE(sync->isVisible());
  EXPECT_EQ(sync->text(), state);
  EXPECT_LT(List(&dialog)->geometry().bottom(), waiting->geometry().top());
  EXPECT_LT(waiting->geometry().bottom(), sync->geometry().top());
}

TEST_F(ListDialogTest, DeleteActsOnRecordNumbersAfterASort) {
  CreateFixture();
  ReminderListDialog dialog(context_);
  dialog.SortByColumn(0);  // backup, Bins out, Call mum, dentist, pay rent, stand-up
  QTreeWidget* list = List(&dialog);
  list->topLevelItem(0)->setSelected(true);
  Click(&dialog, ReminderListDialog::kDeleteId);
  EXPECT_EQ(Records(list), (std::vector<int>{0, 1, 3, 4, 5}));  // reloaded, record order
}

TEST_F(ListDialogTest, DeleteAndDoubleClickWithNothingSelectedDoNothing) {
  CreateTable({});
  ReminderListDialog dialog(context_);
  Click(&dialog, ReminderListDialog::kDeleteId);
  dialog.EditSelected();
  EXPECT_EQ(host_.modal_runs, 0);
  Click(&dialog, ReminderListDialog::kOkId);
  EXPECT_EQ(dialog.result(), 1);
}

TEST_F(ListDialogTest, DoubleClickEditsTheTopmostSelectedLineAndReloadsOnChange) {
  CreateFixture();
  ReminderListDialog dialog(context_);
  dialog.show();
  QTreeWidget* list = List(&dialog);
  dialog.SortByColumn(0);  // line 0 is record 2 "backup", line 1 record 3 "Bins out"
  list->topLevelItem(3)->setSelected(true);
  list->topLevelItem(1)->setSelected(true);
  int opened = -1;
  host_.steps.push_back([&](QDialog* d) {
    auto* edit = qobject_cast<ReminderEditDialog*>(d);
    ASSERT_NE(edit, nullptr);
    opened = edit->WorkingRow().day_number;
    Control<QLineEdit>(d, ReminderEditDialog::kMessageId)->setText("Bins out tonight");
    Click(d, ReminderEditDialog::kSaveId);
    Click(d, ReminderEditDialog::kDoneId);
  });
  emit list->itemDoubleClicked(list->topLevelItem(3), 0);
  EXPECT_EQ(opened, 2);  // record 3, the upper selected line
  EXPECT_EQ(Records(list), (std::vector<int>{0, 1, 2, 3, 4, 5}));  // reloaded
  EXPECT_EQ(list->topLevelItem(3)->text(0), "Bins out tonight");
}

TEST_F(ListDialogTest, RealDoubleClickOpensTheLineUnderThePointer) {
  CreateFixture();
  ReminderListDialog dialog(context_);
  dialog.show();
  QTreeWidget* list = List(&dialog);
  QRect line = list->visualItemRect(list->topLevelItem(1));
  bool opened = false;
  host_.steps.push_back([&](QDialog* d) {
    opened = qobject_cast<ReminderEditDialog*>(d)->WorkingRow().frequency == EveryDay;
    d->reject();
  });
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, line.center());
  EXPECT_TRUE(opened);
}

TEST_F(ListDialogTest, EditLeftWithoutSavingKeepsTheSort) {
  CreateFixture();
  ReminderListDialog dialog(context_);
  QTreeWidget* list = List(&dialog);
  dialog.SortByColumn(2);
  std::vector<int> sorted = Records(list);
  list->topLevelItem(0)->setSelected(true);
  host_.steps.push_back([](QDialog* d) { d->reject(); });
  dialog.EditSelected();
  EXPECT_EQ(Records(list), sorted);
}

TEST_F(ListDialogTest, EscapeOpensANewReminderAndTheListStaysOpen) {
  CreateFixture();
  ReminderListDialog dialog(context_);
  dialog.show();
  host_.steps.push_back([](QDialog* d) {
    EXPECT_EQ(Control<QPushButton>(d, ReminderEditDialog::kSaveId)->text(), "Save");
    Control<QLineEdit>(d, ReminderEditDialog::kMessageId)->setText("water plants");
    Click(d, ReminderEditDialog::kEveryDayId);
    Click(d, ReminderEditDialog::kSaveId);
    d->reject();
  });
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_EQ(host_.modal_runs, 1);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_NE(dialog.Table(), nullptr);
  EXPECT_EQ(List(&dialog)->topLevelItemCount(), 7);
  EXPECT_EQ(List(&dialog)->topLevelItem(6)->text(0), "water plants");
}

TEST_F(ListDialogTest, OkAndTheCloseBoxCompactAndCloseTheTable) {
  for (bool close_box : {false, true}) {
    SCOPED_TRACE(close_box ? "close box" : "Ok");
    std::filesystem::remove(path_);
    CreateFixture();
    ReminderListDialog dialog(context_);
    dialog.show();
    List(&dialog)->topLevelItem(0)->setSelected(true);
    Click(&dialog, ReminderListDialog::kDeleteId);
    if (close_box) {
      dialog.close();
    } else {
      Click(&dialog, ReminderListDialog::kOkId);
    }
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(dialog.Table(), nullptr);
    TableFile table(path_);
    ASSERT_TRUE(table.IsOpen());
    EXPECT_EQ(table.RecordCount(), 5);
    EXPECT_EQ(table.DeletedCount(), 0);
    EXPECT_EQ(host_.modal_runs, 0);
  }
}

TEST_F(ListDialogTest, OptionsReloadOnlyAfterAYearIncrement) {
  CreateFixture();
  ReminderListDialog dialog(context_);
  QTreeWidget* list = List(&dialog);
  dialog.SortByColumn(2);
  std::vector<int> sorted = Records(list);
  // Settings alone keep the sort.
  host_.steps.push_back([](QDialog* d) { Click(d, OptionsDialog::kOkId); });
  Click(&dialog, ReminderListDialog::kOptionsId);
  EXPECT_EQ(Records(list), sorted);
  // The year increment reloads: record order again, and the fired date of
  // this year is pending in the next.
  host_.steps.push_back([](QDialog* d) {
    Click(d, OptionsDialog::kIncrementId);
    d->reject();
  });
  Click(&dialog, ReminderListDialog::kOptionsId);
  EXPECT_EQ(Records(list), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(list->topLevelItem(4)->text(1), "Mar 3rd, 2001");
}

TEST_F(ListDialogTest, HelpShowsTopic101) {
  CreateTable({});
  ReminderListDialog dialog(context_);
  Click(&dialog, ReminderListDialog::kHelpId);
  EXPECT_EQ(help_topics_, std::vector<int>{101});
}

TEST_F(ListDialogTest, ATableThatDidNotOpenShowsAnEmptyListAndWritesNothing) {
  // No table file at all.
  ReminderListDialog dialog(context_);
  dialog.show();
  EXPECT_FALSE(dialog.TableOpened());
  EXPECT_EQ(List(&dialog)->topLevelItemCount(), 0);
  EXPECT_FALSE(Control<QPushButton>(&dialog, ReminderListDialog::kAddId)->isEnabled());
  EXPECT_FALSE(Control<QPushButton>(&dialog, ReminderListDialog::kDeleteId)->isEnabled());
  QTest::keyClick(&dialog, Qt::Key_Escape);  // Add: nothing opens
  EXPECT_EQ(host_.modal_runs, 0);
  // The options still edit the settings, without the year increment.
  host_.steps.push_back([](QDialog* d) {
    EXPECT_FALSE(Control<QPushButton>(d, OptionsDialog::kIncrementId)->isEnabled());
    Click(d, OptionsDialog::kOkId);
  });
  Click(&dialog, ReminderListDialog::kOptionsId);
  Click(&dialog, ReminderListDialog::kOkId);
  EXPECT_EQ(dialog.result(), 1);
  EXPECT_FALSE(std::filesystem::exists(path_));
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

// Fails the first rename onto the table's own name: the compaction then
// stops with the reminders under its working names.
class FailFirstRenameOnto : public FileSystem {
 public:
  explicit FailFirstRenameOnto(std::string target) : target_(std::move(target)) {}
  std::unique_ptr<File> OpenExisting(const std::string& p) override {
    return base_->OpenExisting(p);
  }
  std::unique_ptr<File> CreateTruncate(const std::string& p) override {
    return base_->CreateTruncate(p);
  }
  std::unique_ptr<File> CreateExclusive(const std::string& p, bool* existed) override {
    return base_->CreateExclusive(p, existed);
  }
  bool Exists(const std::string& p) override { return base_->Exists(p); }
  bool FileSize(const std::string& p, int64_t* size) override { return base_->FileSize(p, size); }
  bool Rename(const std::string& from, const std::string& to) override {
    if (to == target_ && !failed_) {
      failed_ = true;
      return false;
    }
    return base_->Rename(from, to);
  }
  RemoveResult Remove(const std::string& p) override { return base_->Remove(p); }
  bool SyncDirOf(const std::string& p) override { return base_->SyncDirOf(p); }
  bool failed() const { return failed_; }

 private:
  FileSystem* base_ = FileSystem::Default();
  std::string target_;
  bool failed_ = false;
};

TEST_F(ListDialogTest, AFailedCompactionOnOkPutsTheRemindersBackUnderTheirName) {
  CreateFixture();
  FailFirstRenameOnto fs(path_);
  context_.fs = &fs;
  ReminderListDialog dialog(context_);
  List(&dialog)->topLevelItem(5)->setSelected(true);
  Click(&dialog, ReminderListDialog::kDeleteId);
  Click(&dialog, ReminderListDialog::kOkId);
  ASSERT_TRUE(fs.failed());
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_TRUE(host_.messages[0].text.startsWith(QString::fromLatin1(kCompactFailedText) + "\n"))
      << host_.messages[0].text.toStdString();
  ASSERT_TRUE(std::filesystem::exists(path_));
  EXPECT_EQ(LiveMessages(),
            (std::vector<std::string>{"pay rent", "Call mum", "backup", "Bins out", "dentist"}));
}

// A table that exists but cannot be read says why, once the list is on
// screen, instead of showing an empty list in silence.
TEST_F(ListDialogTest, AnUnreadableTableIsShownWithItsReason) {
  CreateFixture();
  testing::FaultFileSystem fs;
  fs.FailAt(testing::FsOp::kOpen, 0, 1, EACCES);
  fs.FailAt(testing::FsOp::kOpenReadOnly, 0, 1, EACCES);  // for reading too
  context_.fs = &fs;
  ReminderListDialog dialog(context_);
  EXPECT_TRUE(host_.messages.empty()) << "not before the list is shown";
  dialog.show();
  QApplication::processEvents();
  EXPECT_EQ(host_.MessageTexts(),
            std::vector<QString>{
                "Mindwick cannot read mindwick.db:\nOpen error - file could not be opened: "
                "Permission denied"});
  EXPECT_EQ(List(&dialog)->topLevelItemCount(), 0);
  dialog.hide();
  dialog.show();
  QApplication::processEvents();
  EXPECT_EQ(host_.messages.size(), 1u) << "said once";
}

// A file that opens but is no table is called damaged, with the command
// that tells more and, when there is one, the compaction's backup.
TEST_F(ListDialogTest, ADamagedTableIsCalledDamagedWithWhatToDo) {
  for (const bool backup : {false, true}) {
    SCOPED_TRACE(backup ? "with a backup" : "without a backup");
    host_.messages.clear();
    std::ofstream(path_, std::ios::binary | std::ios::trunc) << std::string(600, 'x');
    const std::string bak = CompactionPathsFor(path_).backup;
    std::filesystem::remove(bak);
    if (backup) std::ofstream(bak) << "old";
    ReminderListDialog dialog(context_);
    dialog.show();
    QApplication::processEvents();
    ASSERT_EQ(host_.messages.size(), 1u);
    const QString text = host_.messages[0].text;
    EXPECT_TRUE(text.startsWith("Mindwick cannot read mindwick.db: the file is damaged."))
        << text.toStdString();
    EXPECT_TRUE(text.contains("mindwick-table info " + QString::fromStdString(path_)))
        << text.toStdString();
    EXPECT_EQ(text.contains(QString::fromStdString(bak)), backup) << text.toStdString();
  }
}

// A table on a read-only disk: the reminders are listed, nothing can be
// added, changed or deleted, the reason is said once and stays in the
// tooltip, and Ok leaves the file as it was.
TEST_F(ListDialogTest, ATableOnAReadOnlyDiskIsListedButCannotBeChanged) {
  CreateFixture();
  const int lines = List(std::make_unique<ReminderListDialog>(context_).get())->topLevelItemCount();
  ASSERT_GT(lines, 0);
  const auto before = std::filesystem::last_write_time(path_);
  testing::FaultFileSystem fs;
  fs.FailAt(testing::FsOp::kOpen, 0, -1, EROFS);
  context_.fs = &fs;
  ReminderListDialog dialog(context_);
  dialog.show();
  QApplication::processEvents();
  EXPECT_TRUE(dialog.TableOpened());
  EXPECT_EQ(List(&dialog)->topLevelItemCount(), lines);
  const QString why = QStringLiteral(
      "Mindwick cannot write mindwick.db:\nRead-only file system\n"
      "The reminders are shown, but cannot be changed.");
  EXPECT_EQ(host_.MessageTexts(), std::vector<QString>{why});
  EXPECT_EQ(List(&dialog)->toolTip(), why);
  EXPECT_FALSE(Control<QPushButton>(&dialog, ReminderListDialog::kAddId)->isEnabled());
  EXPECT_FALSE(Control<QPushButton>(&dialog, ReminderListDialog::kDeleteId)->isEnabled());
  List(&dialog)->topLevelItem(1)->setSelected(true);
  QTest::keyClick(List(&dialog), Qt::Key_F2);  // no edit dialog opens
  QTest::keyClick(List(&dialog), Qt::Key_Delete);
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_EQ(host_.modal_runs, 0);
  EXPECT_EQ(List(&dialog)->topLevelItemCount(), lines);
  Click(&dialog, ReminderListDialog::kOkId);
  EXPECT_EQ(dialog.result(), 1);
  EXPECT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(fs.Calls(testing::FsOp::kWrite) + fs.Calls(testing::FsOp::kCreate), 0);
  EXPECT_EQ(std::filesystem::last_write_time(path_), before);
}

TEST_F(ListDialogTest, AFailedDeleteIsShownAndTheLineStays) {
  CreateFixture();
  testing::FaultFileSystem fs;
  context_.fs = &fs;
  ReminderListDialog dialog(context_);
  const int lines = List(&dialog)->topLevelItemCount();
  fs.FailAt(testing::FsOp::kWrite, 0, -1, EIO);
  List(&dialog)->topLevelItem(1)->setSelected(true);
  Click(&dialog, ReminderListDialog::kDeleteId);
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_TRUE(host_.messages[0].text.startsWith(QString::fromLatin1(kDeleteFailedText) + "\n"));
  EXPECT_TRUE(host_.messages[0].text.endsWith(": Input/output error"))
      << host_.messages[0].text.toStdString();
  EXPECT_EQ(List(&dialog)->topLevelItemCount(), lines);
  fs.Disarm();
}

}  // namespace
}  // namespace mindwick
