/*
 * Drives the reminder edit form as a user would, by filling its controls and clicking its buttons,
 * then reads the table back to see what was stored. SetUp writes three known rows and opens them
 * through table_, and a form gets that table, a record number and the address of changed_. Message
 * boxes and the date picker go through host_, which keeps the messages shown and takes prepared
 * answers and steps. Those must be queued before the click that needs them, because the click
 * returns only once the picker or question is finished.
 */
#include "ui/reminder_edit_dialog.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>

#include "reminders/occurrence_delivery.h"
#include "tests/reminder_entry_cases.h"
#include "tests/reminder_table_fixture.h"
#include "tests/support/fault_file_system.h"
#include "tests/ui_test_support.h"
#include "ui/date_picker_dialog.h"
#include "ui/table_failure.h"

namespace mindwick {
namespace {

using Dialog = ReminderEditDialog;

// Adds an open table and a changed flag to the shared table fixture. Row counts in the tests are
// absolute and build on the three rows made here, so another row in SetUp would shift the expected
// counts and the record numbers passed to Open.
class EditDialogTest : public ReminderTableFixture {
 protected:
  void SetUp() override {
    ReminderTableFixture::SetUp();
    // After the kind and the text come day, month, year, hour, minute, day number and the
    // last-done marker. Weekly rows hold 32 plus the weekday in the day column: Monday is 1, so
    // 33, just as the Sunday saved in a later test gives 0 and 32.
    CreateTable({
        MakeRow(DayOfWeek, "Bins out", 33, 0, 0, 7, 15, 1),         // 0: Mondays
        MakeRow(SpecificDate, "dentist", 3, 3, 2000, 14, 5, 0, 3),  // 1: fired
        MakeRow(DayOfMonth, "backup", 15, 0, 0, 21, 45, 15),        // 2
    });
    table_ = std::make_unique<TableFile>(path_);
    ASSERT_TRUE(table_->IsOpen());
  }

  // Gives a later round of the same test the three original rows. The caller resets table_ first,
  // so the old file is closed before it is removed and written anew.
  void CreateFixtureAgain() {
    std::filesystem::remove(path_);
    SetUp();
  }

  // Record -1 opens an empty form for a new reminder; 0 and up load that row for updating. show()
  // does not block, so the test keeps control and can later read isVisible() to learn whether the
  // form closed.
  std::unique_ptr<Dialog> Open(int32_t record) {
    auto dialog = std::make_unique<Dialog>(table_.get(), record, &changed_, context_);
    dialog->show();
    return dialog;
  }

  // setText replaces the whole text at once without key events. The test of the input limit
  // therefore sends real keys instead of using this.
  static void Type(QWidget* d, int id, const QString& text) {
    Control<QLineEdit>(d, id)->setText(text);
  }
  // The text must match an item exactly. For an unknown one findText gives -1, which leaves the
  // box with no selection, not with the blank item, whose text is one space.
  static void ChooseWeekday(QWidget* d, const QString& text) {
    auto* box = Control<QComboBox>(d, Dialog::kWeekdayBoxId);
    box->setCurrentIndex(box->findText(text));
  }
  static void SetTime(QWidget* d, int hour, int minute) {
    Control<QTimeEdit>(d, Dialog::kTimeId)->setTime(QTime(hour, minute));
  }

  // Members are destroyed in reverse order, so this has to stay above table_, which may still hold
  // a pointer to it.
  testing::FaultFileSystem faults_;  // outlives table_
  std::unique_ptr<TableFile> table_;
  // A flag, not a count: two successful saves from one form still leave it at 1. A test that runs
  // several rounds has to set it back to 0 itself.
  int changed_ = 0;
};

TEST_F(EditDialogTest, ControlsStandInTemplateOrderWithTheirTexts) {
  auto d = Open(-1);
  const int tab_order[] = {Dialog::kMessageId,    Dialog::kSpecificDateId, Dialog::kDateDisplayId,
                           Dialog::kDateButtonId, Dialog::kDayOfMonthId,   Dialog::kDayNumberId,
                           Dialog::kDayOfWeekId,  Dialog::kWeekdayBoxId,   Dialog::kEveryWeekdayId,
                           Dialog::kEveryDayId,   Dialog::kTimeId,         Dialog::kDoneId,
                           Dialog::kSaveId,       Dialog::kHelpId};
  // Direct children are listed in the order they were added to the dialog, which Qt also uses as
  // the default tab order. Creating the controls in another order would change how Tab moves
  // through the form.
  QList<QWidget*> children = d->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  int last = -1;
  for (int id : tab_order) {
    // A control that is not a direct child gives -1 here, which can never be greater than last, so
    // a missing one fails as well as a misplaced one.
    int at = static_cast<int>(children.indexOf(FindControl(d.get(), id)));
    EXPECT_GT(at, last) << "control " << id << " out of template order";
    last = at;
  }
  EXPECT_EQ(Control<QRadioButton>(d.get(), Dialog::kSpecificDateId)->text(), "Specific date");
  EXPECT_EQ(Control<QRadioButton>(d.get(), Dialog::kEveryWeekdayId)->text(), "Every weekday");
  EXPECT_EQ(Control<QRadioButton>(d.get(), Dialog::kEveryDayId)->text(), "Every day");
  EXPECT_LT(FindControl(d.get(), Dialog::kEveryWeekdayId)->y(),
            FindControl(d.get(), Dialog::kEveryDayId)->y());
  EXPECT_EQ(Control<QPushButton>(d.get(), Dialog::kDoneId)->text(), "&Done");
  EXPECT_EQ(Control<QPushButton>(d.get(), Dialog::kSaveId)->text(), "Save");
  auto* box = Control<QComboBox>(d.get(), Dialog::kWeekdayBoxId);
  QStringList items;
  for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
  // The list starts on Monday and ends with a single space, the item that stands for no weekday
  // chosen. Both matter for the conversion by text tested below.
  EXPECT_EQ(items, QStringList({"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun", " "}));
  auto* time = Control<QTimeEdit>(d.get(), Dialog::kTimeId);
  time->setTime(QTime(21, 5));
  EXPECT_EQ(time->text(), "09:05 PM");
  EXPECT_EQ(Control<QLineEdit>(d.get(), Dialog::kMessageId)->palette().color(QPalette::Text),
            QColor(0, 0, 128));
  EXPECT_EQ(Control<QLabel>(d.get(), Dialog::kDateDisplayId)->palette().color(QPalette::WindowText),
            QColor(0, 0, 128));
  // A new reminder starts as a specific date, today, at the current time.
  EXPECT_TRUE(Control<QRadioButton>(d.get(), Dialog::kSpecificDateId)->isChecked());
  EXPECT_EQ(Control<QLabel>(d.get(), Dialog::kDateDisplayId)->text(), "07/05/2000");
}

// A new form is complete once it has a message: the date is today's.
TEST_F(EditDialogTest, ANewReminderSavesOnTodayWithoutPickingADate) {
  auto d = Open(-1);
  Control<QLineEdit>(d.get(), Dialog::kMessageId)->setText("Call the garage");
  Click(d.get(), Dialog::kSaveId);
  EXPECT_TRUE(host_.messages.empty());
  // Appended rows come last, so back() is the reminder just saved. Many tests below read their
  // result this way.
  const ReminderRow saved = LiveRows().back().second;
  EXPECT_EQ(saved.Message(), "Call the garage");
  EXPECT_EQ(saved.frequency, SpecificDate);
  EXPECT_EQ(saved.year, 2000);
  EXPECT_EQ(saved.month, 7);
  EXPECT_EQ(saved.day, 5);
}

TEST_F(EditDialogTest, ChoosingAKindEmptiesTheEntriesAndEnablesItsOwnControl) {
  auto d = Open(-1);
  struct Case {
    int button;
    // Which of the three inputs the kind leaves enabled. The two daily kinds need no further
    // value, so all three are off.
    bool date_button, day_number, weekday_box;
  } cases[] = {
      {Dialog::kSpecificDateId, true, false, false},  {Dialog::kDayOfMonthId, false, true, false},
      {Dialog::kDayOfWeekId, false, false, true},     {Dialog::kEveryDayId, false, false, false},
      {Dialog::kEveryWeekdayId, false, false, false},
  };
  // All three inputs are filled again before each click, so the emptiness checked afterwards must
  // come from that click. The first round clicks the kind a new form already has checked, which
  // shows that a repeated choice empties the entries too.
  for (const Case& c : cases) {
    Type(d.get(), Dialog::kDayNumberId, "12");
    Control<QLabel>(d.get(), Dialog::kDateDisplayId)->setText("07/04/2000");
    ChooseWeekday(d.get(), "Fri");
    Click(d.get(), c.button);
    SCOPED_TRACE(c.button);
    EXPECT_EQ(Control<QPushButton>(d.get(), Dialog::kDateButtonId)->isEnabled(), c.date_button);
    EXPECT_EQ(Control<QLineEdit>(d.get(), Dialog::kDayNumberId)->isEnabled(), c.day_number);
    EXPECT_EQ(Control<QComboBox>(d.get(), Dialog::kWeekdayBoxId)->isEnabled(), c.weekday_box);
    EXPECT_TRUE(Control<QLabel>(d.get(), Dialog::kDateDisplayId)->isEnabled());
    EXPECT_EQ(Control<QLineEdit>(d.get(), Dialog::kDayNumberId)->text(), "");
    EXPECT_EQ(Control<QLabel>(d.get(), Dialog::kDateDisplayId)->text(), "");
    EXPECT_EQ(Control<QComboBox>(d.get(), Dialog::kWeekdayBoxId)->currentText(), " ");
  }
}

// Conversion skips leading spaces, accepts a sign and stops at the first character that is no
// digit: "7th" gives 7, while "x7" and the empty text give 0. The result must then lie in 1 to 31.
// The case 257 guards the order of these steps: cut to one byte before the range check, it would
// become 1 and be accepted.
TEST_F(EditDialogTest, DayNumberTextsAreConvertedLikeTheCLibrary) {
  struct Case {
    const char* text;
    int day;  // 0: refused
  } cases[] = {
      {"0", 0}, {"32", 0}, {"-5", 0},  {"x7", 0}, {"", 0},    {"257", 0},
      {"7", 7}, {"07", 7}, {"7th", 7}, {" 7", 7}, {"31", 31}, {"+1", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // host_ outlives each form, so messages from the previous text would otherwise be compared
    // with this one's.
    host_.messages.clear();
    auto d = Open(-1);
    Type(d.get(), Dialog::kMessageId, "pay");
    Click(d.get(), Dialog::kDayOfMonthId);
    Type(d.get(), Dialog::kDayNumberId, c.text);
    SetTime(d.get(), 6, 30);
    size_t before = LiveRows().size();
    Click(d.get(), Dialog::kSaveId);
    if (c.day == 0) {
      ASSERT_EQ(host_.MessageTexts(), std::vector<QString>{kInvalidDataText});
      EXPECT_EQ(LiveRows().size(), before);
    } else {
      EXPECT_TRUE(host_.messages.empty());
      ReminderRow saved = LiveRows().back().second;
      EXPECT_EQ(saved.frequency, DayOfMonth);
      // A monthly reminder carries its day in both columns, while month and year stay 0.
      EXPECT_EQ(saved.day_number, c.day);
      EXPECT_EQ(saved.day, c.day);
      EXPECT_EQ(saved.month, 0);
      EXPECT_EQ(saved.year, 0);
      EXPECT_EQ(saved.hour, 6);
      EXPECT_EQ(saved.minute, 30);
    }
  }
}

// Position and number differ: "Sun" is the seventh item, at index 6, but is stored as 0, and "Mon"
// at index 0 is stored as 1. Using the index directly would store the wrong day.
TEST_F(EditDialogTest, WeekdayIsConvertedByTextNotByPosition) {
  auto d = Open(-1);
  Type(d.get(), Dialog::kMessageId, "church");
  Click(d.get(), Dialog::kDayOfWeekId);
  // The refusal leaves the form open with its message, so the same form can be completed and saved
  // below.
  Click(d.get(), Dialog::kSaveId);  // the blank item: refused
  EXPECT_EQ(host_.MessageTexts(), std::vector<QString>{kInvalidDataText});
  ChooseWeekday(d.get(), "Sun");
  Click(d.get(), Dialog::kSaveId);
  ReminderRow saved = LiveRows().back().second;
  EXPECT_EQ(saved.day_number, 0);
  EXPECT_EQ(saved.day, 32);
  // Loading Monday (1) selects "Mon", the first item.
  auto monday = Open(0);
  EXPECT_EQ(Control<QComboBox>(monday.get(), Dialog::kWeekdayBoxId)->currentText(), "Mon");
  EXPECT_TRUE(Control<QComboBox>(monday.get(), Dialog::kWeekdayBoxId)->isEnabled());
}

TEST_F(EditDialogTest, ExistingReminderLoadsIntoTheFormAndUpdatesItsRecord) {
  auto d = Open(2);
  EXPECT_EQ(Control<QPushButton>(d.get(), Dialog::kSaveId)->text(), "Update");
  EXPECT_EQ(Control<QLineEdit>(d.get(), Dialog::kMessageId)->text(), "backup");
  EXPECT_TRUE(Control<QRadioButton>(d.get(), Dialog::kDayOfMonthId)->isChecked());
  EXPECT_EQ(Control<QLineEdit>(d.get(), Dialog::kDayNumberId)->text(), "15");
  EXPECT_EQ(Control<QTimeEdit>(d.get(), Dialog::kTimeId)->time().hour(), 21);
  Type(d.get(), Dialog::kDayNumberId, "16");
  Click(d.get(), Dialog::kSaveId);
  // The second click must write to the same record again. If Update appended, there would be four
  // rows below, not three.
  Click(d.get(), Dialog::kSaveId);
  EXPECT_EQ(changed_, 1);
  auto rows = LiveRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2].second.day_number, 16);
  EXPECT_EQ(rows[2].second.minute, 45);
}

// Each case opens a form, edits it and clicks Done. It then compares the boxes shown, whether the
// form closed and the total number of rows, which starts at 3.
TEST_F(EditDialogTest, DoneAsksOnlyAboutChangesSinceOpeningOrTheLastSave) {
  struct Case {
    const char* name;
    int32_t record;
    std::function<void(QWidget*)> edit;
    // Replies for the questions, in order. The loop also checks that none is left over, so a
    // question that was expected but never asked is noticed.
    std::deque<int> answers;
    std::vector<QString> messages;
    bool closed;
    size_t rows;
  } cases[] = {
      {"new, untouched", -1, [](QWidget*) {}, {}, {}, true, 3},
      {"new, only the time changed", -1, [](QWidget* d) { SetTime(d, 11, 11); }, {}, {}, true, 3},
      {"fired reminder, unchanged", 1, [](QWidget*) {}, {}, {}, true, 3},
      {"changed, No",
       2,
       [](QWidget* d) { Type(d, Dialog::kMessageId, "b"); },
       {kAnswerNo},
       {kAskSaveText},
       true,
       3},
      {"changed, Yes",
       -1,
       [](QWidget* d) {
         Type(d, Dialog::kMessageId, "tea");
         Click(d, Dialog::kEveryDayId);
       },
       {kAnswerYes},
       {kAskSaveText},
       true,
       4},
      {"changed but invalid (no day number), Yes",
       -1,
       [](QWidget* d) {
         // Yes leads to a save that fails the check. The form stays open for correction, and the
         // text shown differs from the one a direct click on Save gives.
         Type(d, Dialog::kMessageId, "tea");
         Click(d, Dialog::kDayOfMonthId);
       },
       {kAnswerYes},
       {kAskSaveText, kInvalidEntryText},
       false,
       3},
      {"refused Save, then Done",
       -1,
       [](QWidget* d) {
         // A Save refused for invalid entries still moves the point that changes are measured
         // from: Done asks nothing more, closes the form and leaves the 3 rows. A Save that fails
         // while writing behaves differently, as the last test shows.
         Type(d, Dialog::kMessageId, "tea");
         Click(d, Dialog::kDayOfMonthId);
         Click(d, Dialog::kSaveId);
       },
       {},
       {kInvalidDataText},
       true,
       3},
      {"two Saves, then Done",
       -1,
       [](QWidget* d) {
         // Both saves append, so 3 rows become 5. The text equals the last saved one when Done is
         // clicked, hence no question.
         Type(d, Dialog::kMessageId, "tea");
         Click(d, Dialog::kEveryDayId);
         Click(d, Dialog::kSaveId);
         Type(d, Dialog::kMessageId, "coffee");
         Click(d, Dialog::kSaveId);
       },
       {},
       {},
       true,
       5},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The row counts are absolute, so rows added by one case must not reach the next. The file is
    // made anew and table_ is opened on it again by SetUp.
    std::filesystem::remove(path_);
    table_.reset();
    SetUp();
    host_.messages.clear();
    host_.answers = c.answers;
    auto d = Open(c.record);
    c.edit(d.get());
    Click(d.get(), Dialog::kDoneId);
    EXPECT_EQ(host_.MessageTexts(), c.messages);
    EXPECT_EQ(!d->isVisible(), c.closed);
    if (c.closed) {
      EXPECT_EQ(d->result(), Dialog::kResultDone);
    }
    EXPECT_EQ(LiveRows().size(), c.rows);
    EXPECT_TRUE(host_.answers.empty());
  }
}

// Saving does not tie the form to the row it has just written: the button keeps its "Save" text
// and the next click adds a row. Entries not touched in between, here the kind and the time, go
// into the second row as well.
TEST_F(EditDialogTest, EveryValidSaveOfANewReminderAppendsAnother) {
  auto d = Open(-1);
  Type(d.get(), Dialog::kMessageId, "tea");
  Click(d.get(), Dialog::kEveryWeekdayId);
  SetTime(d.get(), 16, 0);
  Click(d.get(), Dialog::kSaveId);
  Type(d.get(), Dialog::kMessageId, "biscuits");
  Click(d.get(), Dialog::kSaveId);
  EXPECT_EQ(Control<QPushButton>(d.get(), Dialog::kSaveId)->text(), "Save");
  EXPECT_EQ(changed_, 1);
  auto rows = LiveRows();
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[3].second.Message(), "tea");
  EXPECT_EQ(rows[4].second.Message(), "biscuits");
  EXPECT_EQ(rows[4].second.frequency, EveryWeekday);
  // Every-weekday rows carry the fixed value 41 in the day column, where a dated row has its day
  // of the month.
  EXPECT_EQ(rows[4].second.day, 41);
  EXPECT_EQ(rows[4].second.hour, 16);
  EXPECT_EQ(rows[4].second.last_day_done, 0);
}

TEST_F(EditDialogTest, LongMessagesAreCutAt126CharactersOnSave) {
  struct Case {
    QString typed;
    std::string stored;
  } cases[] = {
      {QString(130, 'x'), std::string(126, 'x')},
      {QString(126, 'y'), std::string(126, 'y')},
      // Two-byte characters: never more bytes than the field holds, and no
      // character cut in half.
      {QString(100, QChar(0x00E9)), QString(63, QChar(0x00E9)).toStdString()},
  };
  // The limit counts bytes of UTF-8, not characters. One hundred two-byte characters make 200
  // bytes, and 126 / 2 = 63 of them fit.
  for (const Case& c : cases) {
    auto d = Open(-1);
    Type(d.get(), Dialog::kMessageId, c.typed);
    Click(d.get(), Dialog::kEveryDayId);
    Click(d.get(), Dialog::kSaveId);
    ReminderRow saved = LiveRows().back().second;
    EXPECT_EQ(saved.Message(), c.stored);
    // Text fills at most bytes 0 to 125, so these two stay zero and the stored message is always
    // terminated.
    EXPECT_EQ(saved.message[126], '\0');
    EXPECT_EQ(saved.message[127], '\0');
    // Done right after: the form reads the same cut text, nothing asked.
    Click(d.get(), Dialog::kDoneId);
    EXPECT_TRUE(host_.messages.empty());
  }
}

// Runs the shared entry cases through the form and compares the stored row byte for byte with the
// expected one. A case whose stored value is empty must be refused and add nothing. A change to
// how entries are turned into rows therefore has to agree with that shared list.
TEST_F(EditDialogTest, SaveStoresWhatAddStoresForEveryEntryCase) {
  for (const EntryCase& c : EntryCases()) {
    SCOPED_TRACE(c.name);
    host_.messages.clear();
    auto d = Open(-1);
    Type(d.get(), Dialog::kMessageId, QString::fromStdString(c.message));
    const QString value = QString::fromStdString(c.value);
    switch (c.kind) {
      case SpecificDate:
        Click(d.get(), Dialog::kSpecificDateId);
        // Clicking the kind has just emptied the date. A case without a value skips the picker, so
        // the form is saved with no date at all.
        if (!c.value.empty()) {
          // Queued before the button is clicked, since the picker opens and closes within that
          // click. The value is captured by copy because the step runs later.
          host_.steps.push_back([value](QDialog* picker) {
            Control<QCalendarWidget>(picker, DatePickerDialog::kCalendarId)
                ->setSelectedDate(QDate::fromString(value, Qt::ISODate));
            Click(picker, DatePickerDialog::kOkId);
          });
          Click(d.get(), Dialog::kDateButtonId);
        }
        break;
      case DayOfMonth:
        Click(d.get(), Dialog::kDayOfMonthId);
        Type(d.get(), Dialog::kDayNumberId, value);
        break;
      case DayOfWeek:
        Click(d.get(), Dialog::kDayOfWeekId);
        ChooseWeekday(d.get(), value);
        break;
      default:
        Click(d.get(), c.kind == EveryDay ? Dialog::kEveryDayId : Dialog::kEveryWeekdayId);
    }
    SetTime(d.get(), c.hour, c.minute);
    const size_t before = LiveRows().size();
    Click(d.get(), Dialog::kSaveId);
    if (!c.stored) {
      EXPECT_EQ(host_.MessageTexts(), std::vector<QString>{kInvalidDataText});
      EXPECT_EQ(LiveRows().size(), before);
      continue;
    }
    EXPECT_TRUE(host_.messages.empty());
    ASSERT_EQ(LiveRows().size(), before + 1);
    // Comparing bytes also covers the unused part of the message field and columns the kind does
    // not need, which a comparison of single members could miss.
    EXPECT_EQ(RowBytes(LiveRows().back().second), RowBytes(*c.stored));
  }
}

TEST_F(EditDialogTest, MessageFieldStopsTakingInputAt126Bytes) {
  auto d = Open(-1);
  auto* field = Control<QLineEdit>(d.get(), Dialog::kMessageId);
  const QString euro(QChar(0x20AC));  // three bytes of UTF-8
  QTest::keyClicks(field, QString(124, 'a'));
  // keyClicks only handles characters that map to plain key codes, so the euro sign is sent as the
  // text of an unknown key.
  QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, euro, Qt::NoModifier);
  EXPECT_EQ(field->text(), QString(124, 'a'));  // 127 bytes: refused
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, euro, Qt::NoModifier);
  EXPECT_EQ(field->text(), QString(123, 'a') + euro);  // 126 bytes: taken
  // The field is exactly full at 126 bytes, so even a one-byte letter must be turned away.
  QTest::keyClicks(field, QStringLiteral("b"));
  EXPECT_EQ(field->text().toUtf8().size(), 126);
  // What the field shows is what Save stores.
  Click(d.get(), Dialog::kEveryDayId);
  Click(d.get(), Dialog::kSaveId);
  EXPECT_EQ(QString::fromStdString(LiveRows().back().second.Message()), field->text());
}

TEST_F(EditDialogTest, DatePickerSetsTheChosenDateOnlyOnOk) {
  auto d = Open(-1);
  Type(d.get(), Dialog::kMessageId, "fireworks");
  // Builds a step that picks a date and confirms it. The inner lambda copies the three numbers
  // because it runs after pick has returned.
  auto pick = [](int year, int month, int day) {
    return [=](QDialog* picker) {
      Control<QCalendarWidget>(picker, DatePickerDialog::kCalendarId)
          ->setSelectedDate(QDate(year, month, day));
      Click(picker, DatePickerDialog::kOkId);
    };
  };
  host_.steps.push_back(pick(2000, 7, 4));
  Click(d.get(), Dialog::kDateButtonId);
  EXPECT_EQ(Control<QLabel>(d.get(), Dialog::kDateDisplayId)->text(), "07/04/2000");
  // The calendar selection does change before Cancel, so the unchanged label below shows that only
  // OK carries the date over.
  host_.steps.push_back([](QDialog* picker) {
    Control<QCalendarWidget>(picker, DatePickerDialog::kCalendarId)
        ->setSelectedDate(QDate(2001, 1, 1));
    Click(picker, DatePickerDialog::kCancelId);
  });
  Click(d.get(), Dialog::kDateButtonId);
  EXPECT_EQ(Control<QLabel>(d.get(), Dialog::kDateDisplayId)->text(), "07/04/2000");
  Click(d.get(), Dialog::kSaveId);
  ReminderRow saved = LiveRows().back().second;
  EXPECT_EQ(saved.frequency, SpecificDate);
  EXPECT_EQ(saved.year, 2000);
  EXPECT_EQ(saved.month, 7);
  EXPECT_EQ(saved.day, 4);
  // Clicking the checked kind again empties the date: it must be picked again.
  Click(d.get(), Dialog::kSpecificDateId);
  host_.messages.clear();
  Click(d.get(), Dialog::kSaveId);
  EXPECT_EQ(host_.MessageTexts(), std::vector<QString>{kInvalidDataText});
}

// The date the picker opens on and the date in the label are separate. After 9 September is picked
// the label has changed, yet the second picker still starts on 3 March, the date of the loaded
// row.
TEST_F(EditDialogTest, PickerOpensOnTheWorkingRowsDateForAnExistingReminder) {
  auto d = Open(1);  // 3 March 2000
  EXPECT_EQ(Control<QLabel>(d.get(), Dialog::kDateDisplayId)->text(), "03/03/2000");
  std::vector<QDate> seen;
  auto look_then_pick = [&](QDate pick) {
    // seen is captured by reference to collect the dates outside the step; pick must be copied,
    // since the parameter is gone when the step runs.
    return [&seen, pick](QDialog* picker) {
      auto* calendar = Control<QCalendarWidget>(picker, DatePickerDialog::kCalendarId);
      seen.push_back(calendar->selectedDate());
      calendar->setSelectedDate(pick);
      Click(picker, DatePickerDialog::kOkId);
    };
  };
  host_.steps.push_back(look_then_pick(QDate(2000, 9, 9)));
  host_.steps.push_back(look_then_pick(QDate(2000, 10, 10)));
  Click(d.get(), Dialog::kDateButtonId);
  Click(d.get(), Dialog::kDateButtonId);  // still the stored date, not 9 September
  EXPECT_EQ(seen, (std::vector<QDate>{QDate(2000, 3, 3), QDate(2000, 3, 3)}));
  EXPECT_EQ(Control<QLabel>(d.get(), Dialog::kDateDisplayId)->text(), "10/10/2000");
  // A new reminder's picker opens on today.
  auto fresh = Open(-1);
  host_.steps.push_back(look_then_pick(QDate(2000, 1, 1)));
  Click(fresh.get(), Dialog::kDateButtonId);
  EXPECT_EQ(seen.back(), QDate::currentDate());
}

// Unlike Done, these two ways out ask nothing, drop the unsaved text and report kResultLeft. The
// row saved earlier stays. Both rounds share one table, which is why "tea" appears twice at the
// end.
TEST_F(EditDialogTest, EscapeAndTheCloseBoxLeaveAtOnceKeepingWhatWasSaved) {
  for (bool close_box : {false, true}) {
    auto d = Open(-1);
    Type(d.get(), Dialog::kMessageId, "tea");
    Click(d.get(), Dialog::kEveryDayId);
    Click(d.get(), Dialog::kSaveId);
    Type(d.get(), Dialog::kMessageId, "not saved");
    if (close_box) {
      d->close();
    } else {
      QTest::keyClick(d.get(), Qt::Key_Escape);
    }
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), Dialog::kResultLeft);
  }
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_EQ(changed_, 1);
  EXPECT_EQ(LiveMessages(),
            (std::vector<std::string>{"Bins out", "dentist", "backup", "tea", "tea"}));
}

TEST_F(EditDialogTest, HelpShowsTopic102) {
  auto d = Open(-1);
  Click(d.get(), Dialog::kHelpId);
  EXPECT_EQ(help_topics_, std::vector<int>{102});
}

// A write the table refuses (here a full disk) is shown with its reason; the
// form keeps everything typed, the changed flag stays 0, and Done still
// offers to save. Once the disk has room, Save writes the same form.
// Fixing a typo in a reminder that fired today does not fire it again; a
// time moved ahead fires then, one moved to an earlier time waits for the
// next day. The reminder keeps its identity through every Update.
TEST_F(EditDialogTest, AnUpdateKeepsWhatWasDeliveredUnlessTheTimeMoves) {
  // The times lie around the 8:40 checked below: 8:00 is the time already delivered, 8:20 comes
  // before it and 9:30 after it. Only the last may become due again on the same day.
  const struct {
    const char* name;
    int hour, minute;  // the time set in the form
    bool due_at_time;  // fires today when its new time comes
  } cases[] = {
      {"the message only", 8, 0, false},
      {"a time still ahead", 9, 30, true},
      {"a time already past", 8, 20, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    table_.reset();
    std::filesystem::remove(path_);
    ReminderRow row = MakeRow(EveryDay, "Take the pils", 40, 0, 0, 8, 0);
    // Created four days earlier, then delivered at 8:00 and answered at 8:01 on 5 July, so today's
    // occurrence is fully dealt with before the form opens.
    ReminderRecord fired = NewRecord(row, At(2000, 7, 1, 12, 0));
    MarkDelivered(&fired, At(2000, 7, 5, 8, 0));
    MarkAnswered(&fired, At(2000, 7, 5, 8, 0), At(2000, 7, 5, 8, 1));
    // Replaces the three fixture rows with this single record, which is why the form is opened on
    // record 0.
    ASSERT_TRUE(MakeRecordTable(path_, {fired}));
    table_ = std::make_unique<TableFile>(path_);
    auto d = Open(0);
    Type(d.get(), Dialog::kMessageId, "Take the pills");
    SetTime(d.get(), c.hour, c.minute);
    Click(d.get(), Dialog::kSaveId);
    EXPECT_EQ(changed_, 1);
    const ReminderRecord after = ReadRecords(path_).at(0);
    EXPECT_EQ(after.uid, fired.uid);
    EXPECT_EQ(after.row.Message(), "Take the pills");
    // At 8:40 nothing fires; at the new time (or later) only a time ahead does.
    EXPECT_FALSE(TestOccurrence(after, At(2000, 7, 5, 8, 40), true).due);
    // At 10:00 the 9:30 reminder is due, while those at 8:00 and 8:20 are not. The next check
    // makes sure they are not reported as missed either.
    EXPECT_EQ(TestOccurrence(after, At(2000, 7, 5, 10, 0), true).due.has_value(), c.due_at_time);
    EXPECT_FALSE(TestOccurrence(after, At(2000, 7, 5, 10, 0), true).missed);
    d.reset();
  }
}

TEST_F(EditDialogTest, AFailedSaveOrUpdateIsShownAndLosesNothingTyped) {
  // The same steps run for an append (-1) and for a rewrite of the third row (2), since both must
  // keep the form intact when the write fails.
  for (int32_t record : {-1, 2}) {
    SCOPED_TRACE(record == -1 ? "Save" : "Update");
    host_.messages.clear();
    changed_ = 0;
    // Opened again through faults_, because the table from SetUp uses no fault layer and its
    // writes would succeed.
    table_ = std::make_unique<TableFile>(path_, &faults_);
    ASSERT_TRUE(table_->IsOpen());
    const std::vector<std::string> before = LiveMessages();
    auto d = Open(record);
    Type(d.get(), Dialog::kMessageId, "Water the plants");
    Click(d.get(), Dialog::kEveryDayId);
    SetTime(d.get(), 18, 30);
    // The failure has to last beyond the first write: both the Save and the Yes given to Done
    // below run into it, until Disarm ends it.
    faults_.FailAt(testing::FsOp::kWrite, 0, -1, ENOSPC);

    Click(d.get(), Dialog::kSaveId);
    ASSERT_EQ(host_.messages.size(), 1u);
    EXPECT_EQ(host_.messages[0].text, TableFailureText(kSaveFailedText, *table_));
    EXPECT_TRUE(host_.messages[0].text.endsWith(": No space left on device"))
        << host_.messages[0].text.toStdString();
    EXPECT_EQ(host_.messages[0].icon, MessageIcon::kExclamation);
    EXPECT_EQ(changed_, 0);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(Control<QLineEdit>(d.get(), Dialog::kMessageId)->text(), "Water the plants");
    EXPECT_TRUE(Control<QRadioButton>(d.get(), Dialog::kEveryDayId)->isChecked());

    // Done still sees unsaved changes; saving fails again and the form stays.
    host_.answers = {kAnswerYes};
    Click(d.get(), Dialog::kDoneId);
    // One message from the failed Save, then the question and the second failure from Done, make
    // three.
    EXPECT_EQ(host_.messages.size(), 3u);  // the question, then the failure
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(changed_, 0);

    faults_.Disarm();
    Click(d.get(), Dialog::kSaveId);
    EXPECT_EQ(changed_, 1);
    // The expected list is built from the messages read before the failures, so a partly written
    // row left behind by a failed attempt would show up as a difference.
    std::vector<std::string> after = before;
    if (record == -1) {
      after.push_back("Water the plants");
    } else {
      after[2] = "Water the plants";
    }
    EXPECT_EQ(LiveMessages(), after);
    // Closes the table before its file is replaced. The Update round needs the original three
    // rows, without the one the Save round has added.
    table_.reset();
    CreateFixtureAgain();
  }
}

}  // namespace
}  // namespace mindwick
