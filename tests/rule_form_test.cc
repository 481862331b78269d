// The form's choices past the five kinds: the rule editor's controls make
// the rule text and show a stored one; the form saves a rule, a whole day,
// warnings and a repeat until seen, and opens them again unchanged; the
// list tells the rule in words and shows no time for a whole day.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>

#include "reminders/reminder_record.h"
#include "tests/reminder_table_fixture.h"
#include "tests/ui_test_support.h"
#include "ui/reminder_edit_dialog.h"
#include "ui/reminder_list_dialog.h"
#include "ui/rule_editor_dialog.h"

namespace mindwick {
namespace {

using Edit = ReminderEditDialog;
using Editor = RuleEditorDialog;

class RuleFormTest : public ReminderTableFixture {
 protected:
  void SetUp() override {
    ReminderTableFixture::SetUp();
    // Rules need the record form of the table, so each test starts with an empty one. The base
    // class has to be set up first, as the path comes from there.
    ASSERT_TRUE(MakeRecordTable(path_, {}));
  }
};

void SetUnit(QWidget* editor, int unit) {
  auto* box = Control<QComboBox>(editor, Editor::kUnitId);
  // Chosen by the value stored with the entry, so the order and wording of the entries may change
  // without breaking the tests.
  box->setCurrentIndex(box->findData(unit));
}

TEST_F(RuleFormTest, TheEditorsControlsMakeTheRuleAndShowAStoredOne) {
  // With no rule given, the editor starts from this day: weekly, with Tuesday already ticked. That
  // is why the case that ticks Monday and Friday expects MO,TU,FR.
  const CalendarDay tue{2027, 3, 16};
  struct Case {
    std::function<void(QWidget*)> choose;
    const char* rule;
    const char* words;
  };
  const Case cases[] = {
      {[](QWidget*) {}, "FREQ=WEEKLY;BYDAY=TU", "Tuesdays"},
      {[](QWidget* e) { Control<QSpinBox>(e, Editor::kIntervalId)->setValue(2); },
       "FREQ=WEEKLY;INTERVAL=2;BYDAY=TU", "Every 2 weeks on Tue"},
      {[](QWidget* e) {
         // The weekday boxes have consecutive ids from Sunday as 0, so 1 is Monday and 5 is
         // Friday.
         Control<QCheckBox>(e, Editor::kWeekdayId + 1)->setChecked(true);
         Control<QCheckBox>(e, Editor::kWeekdayId + 5)->setChecked(true);
       },
       "FREQ=WEEKLY;BYDAY=MO,TU,FR", "Mon, Tue, Fri"},
      {[](QWidget* e) {
         SetUnit(e, RuleChoice::kDays);
         Control<QRadioButton>(e, Editor::kCountId)->setChecked(true);
         Control<QSpinBox>(e, Editor::kCountNumberId)->setValue(10);
       },
       "FREQ=DAILY;COUNT=10", "Daily, 10 times"},
      {[](QWidget* e) {
         SetUnit(e, RuleChoice::kMonths);
         Control<QRadioButton>(e, Editor::kOnWeekdayId)->setChecked(true);
         auto* pos = Control<QComboBox>(e, Editor::kPositionId);
         pos->setCurrentIndex(pos->findData(-1));
         auto* day = Control<QComboBox>(e, Editor::kPositionWeekdayId);
         day->setCurrentIndex(day->findData(5));
       },
       "FREQ=MONTHLY;BYDAY=-1FR", "Last Fri of the month"},
      {[](QWidget* e) {
         SetUnit(e, RuleChoice::kMonths);
         // The control uses 0 for the last day, while the rule text writes -1.
         Control<QSpinBox>(e, Editor::kDayNumberId)->setValue(0);  // "last"
       },
       "FREQ=MONTHLY;BYMONTHDAY=-1", "Every month on the last day"},
      {[](QWidget* e) { SetUnit(e, RuleChoice::kYears); }, "FREQ=YEARLY", "Every year on Mar 16th"},
  };
  for (const Case& c : cases) {
    // A new editor for each case, so that no choice carries over from the one before.
    Editor editor("", tue, context_);
    editor.show();
    c.choose(&editor);
    EXPECT_EQ(editor.Rule(), c.rule);
    EXPECT_EQ(Control<QLabel>(&editor, Editor::kWordsId)->toolTip().toStdString(), c.words);
    // A stored rule opens with the same controls.
    Editor again(c.rule, tue, context_);
    // This editor is not shown, so the rule must already be in its controls after construction.
    EXPECT_EQ(again.Rule(), c.rule);
    EXPECT_EQ(again.Choice(), editor.Choice()) << c.rule;
  }
  // An end before the first day is refused with the form's message.
  Editor editor("FREQ=DAILY;UNTIL=20270101T235959", tue, context_);
  editor.show();
  editor.accept();
  EXPECT_EQ(host_.MessageTexts(), std::vector<QString>{kInvalidDataText});
  // A refused accept must leave the editor open for a correction. It was shown above because a
  // dialog that was never shown would fail here for the wrong reason.
  EXPECT_TRUE(editor.isVisible());
}

TEST_F(RuleFormTest, ARuleWholeDayAndWarningsAreSavedAndOpenUnchanged) {
  int changed = 0;
  ReminderListDialog list(context_);
  {
    // Record number -1 stands for a new reminder; 0 further down opens the saved one.
    Edit d(list.Table(), -1, &changed, context_);
    d.show();
    Control<QLineEdit>(&d, Edit::kMessageId)->setText("Birthday");
    // Queued before the click below, because that click does not return until the modal editor has
    // closed.
    host_.steps.push_back([](QDialog* editor) {
      SetUnit(editor, RuleChoice::kYears);
      Click(editor, Editor::kOkId);
    });
    Click(&d, Edit::kRepeatId);  // opens the editor: there is no rule yet
    EXPECT_EQ(host_.modal_runs, 1);
    EXPECT_EQ(Control<QLabel>(&d, Edit::kRuleWordsId)->toolTip(), "Every year on Jul 5th");
    Control<QCheckBox>(&d, Edit::kAllDayId)->setChecked(true);
    EXPECT_FALSE(FindControl(&d, Edit::kTimeId)->isEnabled());
    // Typed with the longer warning first, yet saved as 120 and 1440, since the stored list must
    // rise. The form later shows it as "2h, 1d".
    Control<QLineEdit>(&d, Edit::kWarningsId)->setText("1d, 2h");
    Control<QSpinBox>(&d, Edit::kRepeatMinutesId)->setValue(5);
    Click(&d, Edit::kSaveId);
    EXPECT_TRUE(host_.messages.empty());
  }
  list.Reload();
  std::vector<ReminderRecord> records = ReadRecords(path_);
  ASSERT_EQ(records.size(), 1u);
  const ReminderRecord& saved = records[0];
  EXPECT_EQ(saved.row.frequency, ByRule);
  // The new reminder's date, 5 July 2000, is stored as the first day of the rule. The yearly rule
  // names no day itself, so its words depend on this date.
  EXPECT_EQ(saved.row.year, 2000);
  EXPECT_EQ(saved.row.month, 7);
  EXPECT_EQ(saved.row.day, 5);
  EXPECT_EQ(saved.rule.rrule, "FREQ=YEARLY");
  EXPECT_TRUE(saved.rule.all_day);
  EXPECT_EQ(saved.rule.warnings, (std::vector<int>{120, 1440}));
  EXPECT_EQ(saved.rule.repeat_minutes, 5);

  // Opened again: the same choices, and Done has nothing to ask.
  Edit d(list.Table(), 0, &changed, context_);
  d.show();
  EXPECT_TRUE(Control<QRadioButton>(&d, Edit::kRepeatId)->isChecked());
  EXPECT_EQ(Control<QLabel>(&d, Edit::kRuleWordsId)->toolTip(), "Every year on Jul 5th");
  EXPECT_TRUE(Control<QCheckBox>(&d, Edit::kAllDayId)->isChecked());
  EXPECT_EQ(Control<QLineEdit>(&d, Edit::kWarningsId)->text(), "2h, 1d");
  EXPECT_EQ(Control<QSpinBox>(&d, Edit::kRepeatMinutesId)->value(), 5);
  // Showing the warnings in another order than they were typed must not count as a change, or Done
  // would ask about saving.
  Click(&d, Edit::kDoneId);
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_EQ(d.result(), Edit::kResultDone);

  // A warning that is no duration, or a fifth one, is invalid data.
  Edit again(list.Table(), 0, &changed, context_);
  again.show();
  for (const char* bad : {"15 minutes", "1m, 2m, 3m, 4m, 5m", "0m"}) {
    // The same dialog is used for all three texts, so the message from the last round has to go
    // first.
    host_.messages.clear();
    Control<QLineEdit>(&again, Edit::kWarningsId)->setText(bad);
    Click(&again, Edit::kSaveId);
    EXPECT_EQ(host_.MessageTexts(), std::vector<QString>{kInvalidDataText}) << bad;
  }
  // None of the refused saves may have touched the record.
  EXPECT_EQ(ReadRecords(path_)[0].rule.warnings, (std::vector<int>{120, 1440}));
}

// A table of the old form cannot keep a rule: the save is refused with
// the reason, never written without it.
TEST_F(RuleFormTest, AnOldTableRefusesARuleInsteadOfLosingIt) {
  // The set-up has already made a table of the record form here, which must make way for one of
  // the old form.
  std::filesystem::remove(path_);
  CreateTable({MakeRow(EveryDay, "Plants", 40, 0, 0, 7, 45)});
  ReminderListDialog list(context_);
  int changed = 0;
  Edit d(list.Table(), 0, &changed, context_);
  d.show();
  // No rule text is entered: the whole-day mark alone is enough for a refusal, because the old
  // columns have no place for it.
  Control<QCheckBox>(&d, Edit::kAllDayId)->setChecked(true);
  Click(&d, Edit::kSaveId);
  EXPECT_EQ(host_.MessageTexts(), std::vector<QString>{kOldTableText});
  EXPECT_EQ(changed, 0);
  // The five kinds are written as before.
  host_.messages.clear();
  // Without the mark the reminder fits the six old columns again, and the same dialog can save it.
  Control<QCheckBox>(&d, Edit::kAllDayId)->setChecked(false);
  Control<QLineEdit>(&d, Edit::kMessageId)->setText("Water");
  Click(&d, Edit::kSaveId);
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_EQ(LiveMessages(), std::vector<std::string>{"Water"});
}

TEST_F(RuleFormTest, TheListTellsTheRuleInWordsAndNoTimeForAWholeDay) {
  ReminderRecord rule_row = NewRecord(MakeRow(ByRule, "Team", 16, 3, 2027, 10, 0), At(2027, 1, 1));
  // The rule names no weekday; "Tue" in the list comes from the first day, 16 March 2027.
  rule_row.rule.rrule = "FREQ=WEEKLY;INTERVAL=2";
  ReminderRecord birthday = NewRecord(MakeRow(ByRule, "Anna", 14, 3, 2027, 0, 0), At(2027, 1, 1));
  birthday.rule.rrule = "FREQ=YEARLY";
  birthday.rule.all_day = true;
  ReminderRecord plain = NewRecord(MakeRow(EveryDay, "Plants", 40, 0, 0, 7, 45), At(2027, 1, 1));
  ASSERT_TRUE(MakeRecordTable(path_ + ".2", {rule_row, birthday, plain}));
  // The rename replaces the empty table from the set-up, and must come before the list opens the
  // path.
  std::filesystem::rename(path_ + ".2", path_);
  ReminderListDialog list(context_);
  auto* tree = Control<QTreeWidget>(&list, ReminderListDialog::kListId);
  ASSERT_EQ(tree->topLevelItemCount(), 3);
  EXPECT_EQ(tree->topLevelItem(0)->text(1), "Every 2 weeks on Tue");
  EXPECT_EQ(tree->topLevelItem(0)->text(2), "10:00 AM");
  EXPECT_EQ(tree->topLevelItem(1)->text(1), "Every year on Mar 14th");
  // The stored time is 0:00, which would read "12:00 AM" if the whole-day mark were ignored.
  EXPECT_EQ(tree->topLevelItem(1)->text(2), "");
  EXPECT_EQ(tree->topLevelItem(2)->text(1), "Everyday");
}

}  // namespace
}  // namespace mindwick
