/*
 * Lets the user build a recurrence rule from controls and gives it back as rule text. The
 * constructor reads the incoming text into a RuleChoice and ShowChoice spreads that over the
 * controls; from then on the controls hold the state, and Choice gathers them again whenever Rule
 * is asked for. Only the two dates live outside the controls, in first_day_ and until_, with
 * labels that show them. A change to a control runs Update, which greys what does not apply and
 * rewrites the rule in words. The first day goes into both reading and writing the rule, because
 * parts of a rule that equal it are left out.
 */
#include "ui/rule_editor_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>

#include "reminders/reminder_entry.h"
#include "reminders/reminder_text.h"
#include "rules/rule_words.h"
#include "ui/bitmaps.h"
#include "ui/date_picker_dialog.h"
#include "ui/dialog_host.h"
#include "ui/editing_text.h"
#include "ui/template_layout.h"
#include "ui/text_fit.h"

namespace mindwick {
namespace {

// Gives the date pickers their seed. Only year, month and day are filled; the other fields stay
// zero.
SystemTime ToSystemTime(const CalendarDay& day) {
  SystemTime t{};
  t.wYear = static_cast<uint16_t>(day.year);
  t.wMonth = static_cast<uint16_t>(day.month);
  t.wDay = static_cast<uint16_t>(day.day);
  return t;
}

QPushButton* MakeDateButton(const DialogLayout& layout, QWidget* parent, int id, int x, int y,
                            const QString& name) {
  auto* button = Place(layout, new QPushButton(QStringLiteral(" "), parent), id, x, y, 12, 12);
  button->setText(QString());
  button->setIcon(DateButtonImage());
  // The button shows only an icon, so this name is what a screen reader has to announce.
  button->setAccessibleName(name);
  button->setToolTip(name);
  // The icon stays 4 pixels under the button's shorter side and never exceeds 16: a 24 by 18
  // button gets 14, a 30 by 30 one gets 16.
  const int side = std::min(16, std::min(button->width(), button->height()) - 4);
  button->setIconSize(QSize(side, side));
  return button;
}

QLabel* MakeDateDisplay(const DialogLayout& layout, QWidget* parent, int id, int x, int y,
                        const QString& name) {
  auto* display = Place(layout, new QLabel(parent), id, x, y, 70, 12);
  display->setAlignment(Qt::AlignCenter);
  display->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // A QLabel takes no focus by default; with this the keyboard can reach the date and a screen
  // reader can read it.
  display->setFocusPolicy(Qt::TabFocus);
  display->setAccessibleName(name);
  return display;
}

}  // namespace

RuleEditorDialog::RuleEditorDialog(const std::string& rrule, CalendarDay first_day,
                                   const DialogContext& context, QWidget* parent)
    : QDialog(parent), context_(context), first_day_(first_day), until_(first_day) {
  setWindowTitle(tr("Repeat"));
  DialogLayout layout(this);
  layout.SetClientSize(189, 162);
  const ReminderWords& words = CurrentReminderWords();

  auto* start_label = Place(layout, new QLabel(tr("Starting"), this), kNoId, 7, 9, 41, 10);
  start_ = MakeDateDisplay(layout, this, kStartId, 50, 7, tr("Starting"));
  start_label->setBuddy(start_);
  auto* start_button = MakeDateButton(layout, this, kStartButtonId, 122, 7, tr("Choose date"));

  auto* every_label = Place(layout, new QLabel(tr("Every"), this), kNoId, 7, 25, 41, 10);
  interval_ = Place(layout, new QSpinBox(this), kIntervalId, 50, 23, 30, 12);
  interval_->setRange(1, 99);
  interval_->setAccessibleName(tr("Every"));
  every_label->setBuddy(interval_);
  unit_ = Place(layout, new QComboBox(this), kUnitId, 84, 23, 50, 12);
  // The item data carries the unit, and Choice and Update read that, so neither the translated
  // text nor the order of the items matters to the rule.
  unit_->addItem(tr("days"), RuleChoice::kDays);
  unit_->addItem(tr("weeks"), RuleChoice::kWeeks);
  unit_->addItem(tr("months"), RuleChoice::kMonths);
  unit_->addItem(tr("years"), RuleChoice::kYears);
  unit_->setAccessibleName(tr("Repeat unit"));

  // Monday first, as the form's weekday box.
  int x = 7;
  // The array index and the control id follow the day number, where 0 is Sunday; only the position
  // on screen starts with Monday. Sunday's box is therefore weekdays_[0] with id kWeekdayId,
  // placed last at x = 157.
  for (int day : {1, 2, 3, 4, 5, 6, 0}) {
    weekdays_[day] =
        Place(layout, new QCheckBox(QString::fromStdString(words.weekday_abbrevs[day]), this),
              kWeekdayId + day, x, 40, 25, 11);
    weekdays_[day]->setAccessibleName(QString::fromStdString(words.weekday_plurals[day]));
    x += 25;
  }

  on_day_ = Place(layout, new QRadioButton(tr("On day"), this), kOnDayId, 7, 56, 45, 11);
  day_number_ = Place(layout, new QSpinBox(this), kDayNumberId, 54, 55, 30, 12);
  // Zero is no day of the month: as the minimum it is the value that shows the special text
  // "last". Choice turns it into -1, and ShowChoice turns -1 back into 0.
  day_number_->setRange(0, 31);
  day_number_->setSpecialValueText(tr("last", "the last day of the month"));
  day_number_->setAccessibleName(tr("Day of month"));
  on_weekday_ = Place(layout, new QRadioButton(tr("On the"), this), kOnWeekdayId, 7, 71, 45, 11);
  position_ = Place(layout, new QComboBox(this), kPositionId, 54, 70, 50, 12);
  position_->addItem(tr("first"), 1);
  position_->addItem(tr("second"), 2);
  position_->addItem(tr("third"), 3);
  position_->addItem(tr("fourth"), 4);
  position_->addItem(tr("fifth"), 5);
  position_->addItem(tr("last", "the last weekday of the month"), -1);
  position_->setAccessibleName(tr("Which weekday of the month"));
  position_weekday_ = Place(layout, new QComboBox(this), kPositionWeekdayId, 106, 70, 40, 12);
  for (int day : {1, 2, 3, 4, 5, 6, 0}) {
    position_weekday_->addItem(QString::fromStdString(words.weekday_abbrevs[day]), day);
  }
  position_weekday_->setAccessibleName(tr("Weekday"));
  // Radio buttons under one parent exclude each other unless they are grouped. Without this group
  // and end_group, choosing an end such as "Until" would clear the choice between "On day" and "On
  // the".
  auto* month_group = new QButtonGroup(this);
  month_group->addButton(on_day_);
  month_group->addButton(on_weekday_);

  never_ = Place(layout, new QRadioButton(tr("No end"), this), kNeverId, 7, 87, 45, 11);
  until_radio_ = Place(layout, new QRadioButton(tr("Until"), this), kUntilId, 7, 102, 45, 11);
  until_date_ = MakeDateDisplay(layout, this, kUntilDateId, 54, 101, tr("Until"));
  until_button_ = MakeDateButton(layout, this, kUntilButtonId, 126, 101, tr("Choose end date"));
  count_radio_ = Place(layout, new QRadioButton(tr("Times"), this), kCountId, 7, 117, 45, 11);
  count_ = Place(layout, new QSpinBox(this), kCountNumberId, 54, 116, 30, 12);
  count_->setRange(1, 999);
  count_->setAccessibleName(tr("How many times"));
  auto* end_group = new QButtonGroup(this);
  end_group->addButton(never_);
  end_group->addButton(until_radio_);
  end_group->addButton(count_radio_);

  words_ = Place(layout, new QLabel(this), kWordsId, 7, 131, 175, 10);
  words_->setAccessibleName(tr("The rule in words"));

  auto* ok = Place(layout, new QPushButton(tr("&Ok"), this), kOkId, 60, 131 + 12, 30, 14);
  auto* cancel =
      Place(layout, new QPushButton(tr("Cancel"), this), kCancelId, 94, 131 + 12, 30, 14);
  ok->setDefault(true);

  // A new rule: every week on the first day's weekday.
  RuleChoice choice;
  const QDate first(first_day_.year, first_day_.month, first_day_.day);
  // QDate counts Monday as 1 to Sunday as 7, so the remainder moves Sunday to index 0 and leaves
  // the others alone. An invalid date would give 0 and tick Sunday, hence the check before it.
  if (first.isValid()) choice.weekdays[static_cast<size_t>(first.dayOfWeek() % 7)] = true;
  // An empty rule keeps the weekly choice made above whatever the reader returns for it, and so
  // does a text that the reader gives no choice for.
  if (std::optional<RuleChoice> read = ReadRuleChoice(rrule, first_day_); read && !rrule.empty()) {
    choice = *read;
  }
  ShowChoice(choice);
  ShowDates();

  connect(start_button, &QPushButton::clicked, this, &RuleEditorDialog::PickStart);
  connect(until_button_, &QPushButton::clicked, this, &RuleEditorDialog::PickUntil);
  connect(ok, &QPushButton::clicked, this, &RuleEditorDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &RuleEditorDialog::reject);
  // Connected only after ShowChoice has filled the controls, so the first filling does not run
  // Update on a half-set form. The lambda takes no arguments and so serves signals with different
  // parameters.
  const auto update = [this] { Update(); };
  connect(interval_, &QSpinBox::valueChanged, this, update);
  connect(unit_, &QComboBox::currentIndexChanged, this, update);
  for (QCheckBox* box : weekdays_) connect(box, &QCheckBox::toggled, this, update);
  connect(month_group, &QButtonGroup::buttonToggled, this, update);
  connect(end_group, &QButtonGroup::buttonToggled, this, update);
  connect(day_number_, &QSpinBox::valueChanged, this, update);
  connect(position_, &QComboBox::currentIndexChanged, this, update);
  connect(position_weekday_, &QComboBox::currentIndexChanged, this, update);
  connect(count_, &QSpinBox::valueChanged, this, update);
  Update();
  FitToTexts(this);
  interval_->setFocus();
}

// The inverse of Choice. Values that the rule does not use are set too, so that a control already
// holds something sensible when the user enables it.
void RuleEditorDialog::ShowChoice(const RuleChoice& c) {
  interval_->setValue(c.interval);
  unit_->setCurrentIndex(unit_->findData(c.unit));
  for (int day = 0; day < 7; ++day)
    weekdays_[day]->setChecked(c.weekdays[static_cast<size_t>(day)]);
  // A checked button in an exclusive group ignores setChecked(false); it goes off only when
  // another one is checked. The conditions here are opposites, so one of the two calls always
  // passes true and settles the pair.
  on_weekday_->setChecked(c.month_mode == RuleChoice::kOnWeekday);
  on_day_->setChecked(c.month_mode != RuleChoice::kOnWeekday);
  day_number_->setValue(c.month_mode == RuleChoice::kOnDayNumber ? std::max(0, c.month_day)
                                                                 : first_day_.day);
  // findData gives -1 for a value that is not in the list; the first entry is then selected rather
  // than none.
  position_->setCurrentIndex(std::max(0, position_->findData(c.position)));
  position_weekday_->setCurrentIndex(std::max(0, position_weekday_->findData(c.position_weekday)));
  never_->setChecked(c.end == RuleChoice::kNever);
  until_radio_->setChecked(c.end == RuleChoice::kUntil);
  count_radio_->setChecked(c.end == RuleChoice::kCount);
  // For the other ends until_ keeps its date, at first the first day, so choosing "Until" later
  // starts from a real date.
  if (c.end == RuleChoice::kUntil) until_ = c.until;
  count_->setValue(c.count);
  ShowDates();
  Update();
}

// Fields that do not apply to the chosen unit or end keep their defaults, so a disabled control
// cannot leak into the rule. Weekdays ticked under weeks are ignored under months, yet the boxes
// stay ticked and count again when the user returns to weeks.
RuleChoice RuleEditorDialog::Choice() const {
  RuleChoice c;
  c.unit = unit_->currentData().toInt();
  c.interval = interval_->value();
  for (int day = 0; day < 7; ++day) {
    c.weekdays[static_cast<size_t>(day)] =
        c.unit == RuleChoice::kWeeks && weekdays_[day]->isChecked();
  }
  if (c.unit == RuleChoice::kMonths || c.unit == RuleChoice::kYears) {
    if (on_weekday_->isChecked()) {
      c.month_mode = RuleChoice::kOnWeekday;
      c.position = position_->currentData().toInt();
      c.position_weekday = position_weekday_->currentData().toInt();
    } else {
      // The first day's own day is the rule's default: no BYMONTHDAY.
      const int day = day_number_->value() == 0 ? -1 : day_number_->value();
      // With a first day of the 15th, 15 in the box leaves the mode at its default, while "last"
      // gives -1 and is written out. PickStart does not move the box: if the start becomes the
      // 20th, the 15 now differs and becomes an explicit day.
      if (day != first_day_.day) {
        c.month_mode = RuleChoice::kOnDayNumber;
        c.month_day = day;
      }
    }
  }
  // With "No end" checked neither branch runs and the end keeps its default.
  if (until_radio_->isChecked()) {
    c.end = RuleChoice::kUntil;
    c.until = until_;
  } else if (count_radio_->isChecked()) {
    c.end = RuleChoice::kCount;
    c.count = count_->value();
  }
  return c;
}

// Built afresh from the controls on each call, so it can also be read after the dialog has been
// accepted, as long as the object lives.
std::string RuleEditorDialog::Rule() const { return RuleText(Choice(), first_day_); }

// Changes only enabled states and the words, never a value, so it cannot set off the signals that
// call it. It does not refresh the date labels; ShowDates does that.
void RuleEditorDialog::Update() {
  const int unit = unit_->currentData().toInt();
  for (QCheckBox* box : weekdays_) box->setEnabled(unit == RuleChoice::kWeeks);
  const bool monthly = unit == RuleChoice::kMonths || unit == RuleChoice::kYears;
  on_day_->setEnabled(monthly);
  on_weekday_->setEnabled(monthly);
  day_number_->setEnabled(monthly && on_day_->isChecked());
  // Both the unit and the radio button must agree: under weeks this stays grey even while "On the"
  // is checked.
  position_->setEnabled(monthly && on_weekday_->isChecked());
  position_weekday_->setEnabled(monthly && on_weekday_->isChecked());
  until_button_->setEnabled(until_radio_->isChecked());
  count_->setEnabled(count_radio_->isChecked());
  ReminderRule rule;
  rule.rrule = Rule();
  SetElidedText(
      words_, QString::fromStdString(DescribeRule(rule, first_day_, CurrentReminderWords().rule)));
}

// Must follow every change to first_day_ or until_, as the labels hold only text. The formatter
// takes month, day, year, unlike CalendarDay, which starts with the year.
void RuleEditorDialog::ShowDates() {
  start_->setText(FormatDateDisplay(first_day_.month, first_day_.day, first_day_.year));
  until_date_->setText(FormatDateDisplay(until_.month, until_.day, until_.year));
}

// The picker works on seed through the pointer, so seed must outlive it; any result but Ok leaves
// the dates as they were.
void RuleEditorDialog::PickStart() {
  SystemTime seed = ToSystemTime(first_day_);
  DatePickerDialog picker(&seed, this);
  if (HostOf(context_)->RunModal(&picker) != DatePickerDialog::kResultOk) return;
  first_day_ = CalendarDay{seed.wYear, seed.wMonth, seed.wDay};
  // The end is pulled along only when the start passes it: with an end of 10 March, a start of 20
  // March moves it to 20 March, while a start of 1 March leaves it. This happens whichever end is
  // chosen.
  if (until_ < first_day_) until_ = first_day_;
  ShowDates();
  Update();
}

// An end before the start can be picked here; accept is what refuses it.
void RuleEditorDialog::PickUntil() {
  SystemTime seed = ToSystemTime(until_);
  DatePickerDialog picker(&seed, this);
  if (HostOf(context_)->RunModal(&picker) != DatePickerDialog::kResultOk) return;
  until_ = CalendarDay{seed.wYear, seed.wMonth, seed.wDay};
  ShowDates();
  Update();
}

void RuleEditorDialog::accept() {
  const std::string rule = Rule();
  // The end date counts only while "Until" is chosen, since until_ holds a date in any case. An
  // end on the first day itself passes.
  const bool ends_before_start = until_radio_->isChecked() && until_ < first_day_;
  if (ends_before_start || !RuleProblem(rule).empty()) {
    // The text is looked up under the edit dialog's translation context, because translations are
    // found by context as well as by source text. Returning without QDialog::accept keeps the
    // dialog open with the user's entries.
    HostOf(context_)->ShowMessage(
        this, QCoreApplication::translate("mindwick::ReminderEditDialog", kInvalidDataText),
        MessageIcon::kExclamation, MessageButtons::kOk);
    return;
  }
  QDialog::accept();
}

}  // namespace mindwick
