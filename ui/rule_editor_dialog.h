// RuleEditorDialog: the small editor that the form's "Repeat…" choice
// opens: the rule's first day (through the date picker), every N days,
// weeks, months or years, on which weekdays, on a day of the month or on
// the Nth or last weekday of it, and the end (never, on a day, after N
// times). It shows the rule in words as it is built, makes the RFC 5545
// rule text (rules/rule_choice.h) and checks it with RuleProblem on Ok; a
// rule it cannot check keeps the dialog open with the form's "Invalid
// data!" message. A rule made elsewhere that it cannot show opens on the
// defaults, and Cancel keeps it. UI thread only.
#ifndef MINDWICK_UI_RULE_EDITOR_DIALOG_H_
#define MINDWICK_UI_RULE_EDITOR_DIALOG_H_

#include <QDialog>
#include <string>

#include "rules/reminder_rule.h"
#include "rules/rule_choice.h"
#include "ui/dialog_context.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace mindwick {

class RuleEditorDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kStartId = 1101;
  static constexpr int kStartButtonId = 1102;
  static constexpr int kIntervalId = 1103;
  static constexpr int kUnitId = 1104;
  static constexpr int kWeekdayId = 1110;  // + the weekday, Sunday 0
  static constexpr int kOnDayId = 1120;
  static constexpr int kDayNumberId = 1121;
  static constexpr int kOnWeekdayId = 1122;
  static constexpr int kPositionId = 1123;
  static constexpr int kPositionWeekdayId = 1124;
  static constexpr int kNeverId = 1130;
  static constexpr int kUntilId = 1131;
  static constexpr int kUntilDateId = 1132;
  static constexpr int kUntilButtonId = 1133;
  static constexpr int kCountId = 1134;
  static constexpr int kCountNumberId = 1135;
  static constexpr int kWordsId = 1140;
  static constexpr int kOkId = 1;
  static constexpr int kCancelId = 2;

  // rrule may be empty (a new rule: every week from the first day).
  RuleEditorDialog(const std::string& rrule, CalendarDay first_day, const DialogContext& context,
                   QWidget* parent = nullptr);

  // The rule as the controls stand, and its first day.
  std::string Rule() const;
  CalendarDay FirstDay() const { return first_day_; }
  RuleChoice Choice() const;
  void ShowChoice(const RuleChoice& choice);

  void accept() override;  // Ok: only a rule that RuleProblem accepts
  void PickStart();
  void PickUntil();

 private:
  void Update();  // enables what the unit uses, shows the words
  void ShowDates();

  DialogContext context_;
  CalendarDay first_day_;
  CalendarDay until_;
  QLabel* start_ = nullptr;
  QSpinBox* interval_ = nullptr;
  QComboBox* unit_ = nullptr;
  QCheckBox* weekdays_[7] = {};
  QRadioButton* on_day_ = nullptr;
  QSpinBox* day_number_ = nullptr;
  QRadioButton* on_weekday_ = nullptr;
  QComboBox* position_ = nullptr;
  QComboBox* position_weekday_ = nullptr;
  QRadioButton* never_ = nullptr;
  QRadioButton* until_radio_ = nullptr;
  QLabel* until_date_ = nullptr;
  QPushButton* until_button_ = nullptr;
  QRadioButton* count_radio_ = nullptr;
  QSpinBox* count_ = nullptr;
  QLabel* words_ = nullptr;
};

}  // namespace mindwick

#endif  // MINDWICK_UI_RULE_EDITOR_DIALOG_H_
