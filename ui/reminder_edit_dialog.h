// ReminderEditDialog: the form for one reminder (its message, its kind with
// the date, day number or weekday the kind needs, or a rule made in the
// rule editor, its time of day or a whole day, warnings ahead and a repeat
// until seen). It reads the form into a ReminderRow and its ReminderRule,
// checks them, and writes them to the table it borrows from the list
// dialog: a new reminder is appended (each further valid Save appends
// another), an existing one is rewritten in its record. It tells the list
// only through the changed flag, set to 1 after every write that
// succeeded. A write the table refuses is shown in a message box with the
// table's reason; the form stays open with everything typed, and Done
// still offers to save it. Done asks to save only when the form differs
// from the last loaded or saved row in its first 137 bytes or in its rule;
// Escape and the close box leave at once with result 2. UI thread only.
#ifndef MINDWICK_UI_REMINDER_EDIT_DIALOG_H_
#define MINDWICK_UI_REMINDER_EDIT_DIALOG_H_

#include <QDialog>
#include <cstdint>

#include "platform/local_time.h"
#include "reminders/reminder_entry.h"
#include "reminders/reminder_row.h"
#include "rules/reminder_rule.h"
#include "ui/dialog_context.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimeEdit;

namespace mindwick {

class TableFile;

// The message texts in English; they are shown through tr().
inline constexpr const char* kAskSaveText =
    QT_TRANSLATE_NOOP("mindwick::ReminderEditDialog", "Do you want to save reminder?");
inline constexpr const char* kInvalidEntryText =
    QT_TRANSLATE_NOOP("mindwick::ReminderEditDialog", "Invalid entry! Please correct");
inline constexpr const char* kOldTableText =
    QT_TRANSLATE_NOOP("mindwick::ReminderEditDialog",
                      "This reminder table is of an older form that cannot keep rules,\nwhole "
                      "days or warnings. Mindwick moves it to the new form when it starts.");

class ReminderEditDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kMessageId = 1000;
  static constexpr int kSpecificDateId = 1010;
  static constexpr int kDateDisplayId = 1025;
  static constexpr int kDateButtonId = 1005;
  static constexpr int kDayOfMonthId = 1011;
  static constexpr int kDayNumberId = 1014;
  static constexpr int kDayOfWeekId = 1012;
  static constexpr int kWeekdayBoxId = 1013;
  static constexpr int kEveryWeekdayId = 1016;
  static constexpr int kEveryDayId = 1015;
  static constexpr int kTimeId = 1024;
  // Past the five kinds: a rule (its words and the button that opens the
  // rule editor), a whole day, warnings ahead, the repeat until seen.
  static constexpr int kRepeatId = 1042;
  static constexpr int kRuleWordsId = 1043;
  static constexpr int kRuleButtonId = 1044;
  static constexpr int kAllDayId = 1045;
  static constexpr int kWarningsId = 1046;
  static constexpr int kRepeatMinutesId = 1047;
  static constexpr int kDoneId = 1;
  static constexpr int kSaveId = 1004;
  static constexpr int kHelpId = 1034;
  static constexpr int kResultDone = 1;
  static constexpr int kResultLeft = 2;

  // record -1 makes a new reminder; *changed is set to 1 after each write.
  ReminderEditDialog(TableFile* table, int32_t record, int* changed, const DialogContext& context,
                     QWidget* parent = nullptr);

  void ChooseKind(int frequency);
  void PickDate();
  // Opens the rule editor on the form's rule (Repeat…).
  void EditRule();
  // True when the form was valid and written.
  bool Save();
  void DoneClicked();
  void ShowHelp();

  const ReminderRow& WorkingRow() const { return working_; }
  const ReminderRule& WorkingRule() const { return working_rule_; }

 protected:
  void reject() override;  // Escape and the close box

 private:
  void LoadRow(const ReminderRow& row, const ReminderRule& rule);
  // The form as a row and its rule; false when the entry is invalid.
  bool ReadForm(ReminderRow* row, ReminderRule* rule) const;
  // False (and the failure shown) when the table refused the write.
  bool WriteRow(const ReminderRow& row, const ReminderRule& rule);
  void ShowChosenDate();
  void ShowRule();

  TableFile* table_;
  int32_t record_;
  int* changed_;
  DialogContext context_;
  ReminderRow working_;
  ReminderRule working_rule_;
  SystemTime chosen_date_{};
  // The rule the editor made, and its first day (the row's Date).
  std::string rule_text_;
  CalendarDay rule_first_{};

  QLineEdit* message_ = nullptr;
  QRadioButton* kinds_[7] = {};  // by Frequency 1..6
  QLabel* date_display_ = nullptr;
  QPushButton* date_button_ = nullptr;
  QLineEdit* day_number_ = nullptr;
  QComboBox* weekday_box_ = nullptr;
  QTimeEdit* time_ = nullptr;
  QLabel* rule_words_ = nullptr;
  QPushButton* rule_button_ = nullptr;
  QCheckBox* all_day_ = nullptr;
  QLineEdit* warnings_ = nullptr;
  QSpinBox* repeat_ = nullptr;
  QPushButton* save_ = nullptr;
};

}  // namespace mindwick

#endif  // MINDWICK_UI_REMINDER_EDIT_DIALOG_H_
