/*
 * Shows one reminder for editing and writes it back to the table. The constructor decodes an
 * existing record into working_ and working_rule_, builds the controls and fills them. Those two
 * members are then the baseline: ReadForm turns the controls into a fresh row and rule, Save
 * passes these to WriteRow and adopts them after a successful write, and DoneClicked compares form
 * and baseline to decide whether to ask. ChooseKind clears the inputs that belong to a kind, so it
 * has to run before they are filled. The date and the rule live in members, because their labels
 * hold only display text.
 */
#include "ui/reminder_edit_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "reminders/reminder_edit.h"
#include "reminders/reminder_entry.h"
#include "reminders/reminder_record.h"
#include "reminders/reminder_text.h"
#include "rules/rule_words.h"
#include "table/table_file.h"
#include "ui/bitmaps.h"
#include "ui/byte_limit_validator.h"
#include "ui/date_picker_dialog.h"
#include "ui/dialog_host.h"
#include "ui/editing_text.h"
#include "ui/program_icon.h"
#include "ui/rule_editor_dialog.h"
#include "ui/table_failure.h"
#include "ui/template_layout.h"
#include "ui/text_fit.h"

namespace mindwick {
namespace {

// Every column but LastDayDone.
constexpr size_t kComparedBytes = kReminderRowSize - 1;

const QColor kNavy(0, 0, 128);

// Sets three roles because widgets draw their text with different ones: a line edit uses Text, a
// label WindowText, and a combo box may use ButtonText, depending on the style.
void SetNavyText(QWidget* widget) {
  QPalette palette = widget->palette();
  for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}) {
    palette.setColor(role, kNavy);
  }
  widget->setPalette(palette);
}

// The row builder's invalid-data text, marked for translation here, where
// it is shown.
constexpr const char* kInvalidDataTr =
    QT_TRANSLATE_NOOP("mindwick::ReminderEditDialog",
                      "Invalid data! Please make sure all\nfields are filled in correctly");
// A translation is looked up by its source text, so this copy must match the row builder's text
// character for character. If either is reworded alone, the build stops here instead of the
// message silently losing its translation.
static_assert(std::string_view(kInvalidDataTr) == std::string_view(kInvalidDataText));

// Compares the encoded forms, so two rows are equal when they would be stored alike. The last byte
// is left out: a change of LastDayDone alone is not an edit by the user.
bool SameBeforeLastDayDone(const ReminderRow& a, const ReminderRow& b) {
  uint8_t left[kReminderRowSize];
  uint8_t right[kReminderRowSize];
  EncodeRow(a, left);
  EncodeRow(b, right);
  return std::memcmp(left, right, kComparedBytes) == 0;
}

// Warnings ahead as the form shows them: "15m, 1d".
QString WarningsShown(const std::vector<int>& minutes) {
  QStringList parts;
  for (const int m : minutes) {
    // The largest unit that divides evenly wins, so days must be tested before hours: 2880 is
    // shown as 2d and not 48h, 120 as 2h, and 90 stays 90m.
    if (m % (24 * 60) == 0) {
      parts << QString::number(m / (24 * 60)) + QLatin1Char('d');
    } else if (m % 60 == 0) {
      parts << QString::number(m / 60) + QLatin1Char('h');
    } else {
      parts << QString::number(m) + QLatin1Char('m');
    }
  }
  return parts.join(QStringLiteral(", "));
}

// The warnings typed ("15m, 1d", in any order), ascending and each once;
// nothing when one is not a duration or there are too many.
std::optional<std::vector<int>> ReadWarnings(const QString& text) {
  std::vector<int> minutes;
  // Empty parts are passed over, so a trailing comma does no harm. A blank field gives an empty
  // list, which is valid and means no warnings; it differs from the nullopt of a bad entry.
  for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    const QString trimmed = part.trimmed();
    if (trimmed.isEmpty()) continue;
    const std::optional<int> m = ParseDurationMinutes(trimmed.toLower().toStdString());
    if (!m) return std::nullopt;
    minutes.push_back(*m);
  }
  // unique removes only neighbouring duplicates, so the list has to be sorted first. The limit is
  // checked after that, so a duration typed twice counts once.
  std::sort(minutes.begin(), minutes.end());
  minutes.erase(std::unique(minutes.begin(), minutes.end()), minutes.end());
  if (minutes.size() > static_cast<size_t>(kMaxWarnings)) return std::nullopt;
  return minutes;
}

// The starting kind is the same one the constructor checks on the form for a new reminder.
ReminderRow NewReminderRow() {
  ReminderRow row;
  row.frequency = SpecificDate;
  return row;
}

}  // namespace

// The controls are made and connected before they are filled. table and changed are borrowed and
// must outlive the dialog; the context is kept as a member.
ReminderEditDialog::ReminderEditDialog(TableFile* table, int32_t record, int* changed,
                                       const DialogContext& context, QWidget* parent)
    : QDialog(parent), table_(table), record_(record), changed_(changed), context_(context) {
  working_ = NewReminderRow();
  if (record_ >= 0 && table_ != nullptr) {
    // The table's rows may be wider or narrower than the plain reminder row; the larger size gives
    // room for both.
    std::vector<uint8_t> buffer(static_cast<size_t>(std::max(table_->RowSize(), kReminderRowSize)));
    // A record that cannot be read leaves the form as for a new reminder;
    // Update then tries to rewrite the same record.
    if (table_->Read(record_, buffer.data()) == 1) {
      const ReminderRecord read = DecodeRecord(buffer.data(), table_->RowSize());
      working_ = read.row;
      working_rule_ = read.rule;
    }
  }

  setWindowTitle(QStringLiteral("Mindwick!"));
  DialogLayout layout(this);
  layout.SetClientSize(159, 203);

  // Template order, which is also the tab order.
  Place(layout, new QGroupBox(this), kNoId, 3, 3, 152, 175);
  auto* message_label =
      Place(layout, new QLabel(tr("Reminder message"), this), kNoId, 11, 11, 81, 10);
  message_ = Place(layout, new QLineEdit(this), kMessageId, 10, 24, 140, 14);
  message_->setValidator(new ByteLimitValidator(kMaxMessageChars, message_));
  message_label->setBuddy(message_);
  message_->setAccessibleName(tr("Reminder message"));
  kinds_[SpecificDate] =
      Place(layout, new QRadioButton(tr("Specific date"), this), kSpecificDateId, 9, 40, 55, 11);
  date_display_ = Place(layout, new QLabel(this), kDateDisplayId, 66, 41, 70, 12);
  date_display_->setAlignment(Qt::AlignCenter);
  date_display_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // A label takes no focus by default. With Tab focus, a keyboard or screen reader user can reach
  // the date and hear its name and description.
  date_display_->setFocusPolicy(Qt::TabFocus);
  date_display_->setAccessibleName(tr("Date"));
  date_display_->setAccessibleDescription(
      tr("The date of a specific-date reminder; the button "
         "beside it opens the calendar."));
  date_button_ =
      Place(layout, new QPushButton(QStringLiteral(" "), this), kDateButtonId, 138, 41, 12, 12);
  date_button_->setText(QString());
  date_button_->setIcon(DateButtonImage());
  date_button_->setAccessibleName(tr("Choose date"));
  date_button_->setToolTip(tr("Choose date"));
  // Needs the button's final size, so it follows Place. The icon is at most 16 pixels and leaves 4
  // pixels for the button's edges: a button 18 pixels high gets an icon of 14. The rule button has
  // the same template size and reuses the value.
  int icon_side = std::min(16, std::min(date_button_->width(), date_button_->height()) - 4);
  date_button_->setIconSize(QSize(icon_side, icon_side));
  kinds_[DayOfMonth] =
      Place(layout, new QRadioButton(tr("Day of month"), this), kDayOfMonthId, 9, 58, 57, 11);
  day_number_ = Place(layout, new QLineEdit(this), kDayNumberId, 66, 58, 21, 12);
  day_number_->setAccessibleName(tr("Day of month"));
  day_number_->setAccessibleDescription(tr("A day number from 1 to 31"));
  kinds_[DayOfWeek] =
      Place(layout, new QRadioButton(tr("Day of week"), this), kDayOfWeekId, 9, 73, 54, 11);
  // A drop-down's template height includes its open list; closed, it is as
  // high as the day number edit.
  weekday_box_ = Place(layout, new QComboBox(this), kWeekdayBoxId, 66, 75, 33, 12);
  // Monday first; each entry carries its weekday number (Sunday 0), so the
  // form reads the choice whatever the language calls the day.
  const ReminderWords& words = CurrentReminderWords();
  for (int day : {1, 2, 3, 4, 5, 6, 0}) {
    weekday_box_->addItem(QString::fromStdString(words.weekday_abbrevs[day]), day);
  }
  // The blank entry stands for no weekday. ChooseKind finds it by its data, -1, which no real day
  // has. With the seven days it makes the eight entries that the open list shows without
  // scrolling.
  weekday_box_->addItem(QStringLiteral(" "), -1);
  weekday_box_->setMaxVisibleItems(8);
  weekday_box_->setAccessibleName(tr("Day of week"));
  kinds_[EveryWeekday] =
      Place(layout, new QRadioButton(tr("Every weekday"), this), kEveryWeekdayId, 9, 89, 70, 11);
  kinds_[EveryDay] =
      Place(layout, new QRadioButton(tr("Every day"), this), kEveryDayId, 9, 102, 58, 11);
  kinds_[ByRule] = Place(layout, new QRadioButton(tr("Repeat…"), this), kRepeatId, 9, 115, 55, 11);
  rule_words_ = Place(layout, new QLabel(this), kRuleWordsId, 66, 116, 70, 12);
  rule_words_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  rule_words_->setAccessibleName(tr("Rule"));
  rule_words_->setAccessibleDescription(
      tr("How a repeating reminder recurs; the button beside it opens the rule editor."));
  rule_button_ =
      Place(layout, new QPushButton(QStringLiteral(" "), this), kRuleButtonId, 138, 116, 12, 12);
  rule_button_->setText(QString());
  rule_button_->setIcon(DateButtonImage());
  rule_button_->setAccessibleName(tr("Edit rule"));
  rule_button_->setToolTip(tr("Edit rule"));
  // The words take no focus, so Tab from the kinds still reaches the time.
  rule_button_->setAccessibleDescription(rule_words_->accessibleDescription());
  rule_button_->setIconSize(QSize(icon_side, icon_side));
  auto* time_label = Place(layout, new QLabel(tr("Time of day"), this), kNoId, 19, 133, 41, 10);
  time_label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  time_ = Place(layout, new QTimeEdit(this), kTimeId, 61, 130, 52, 14);
  time_->setDisplayFormat(tr("hh:mm AP", "display format of the time of day"));
  time_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  time_->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  time_->setAccessibleName(tr("Time of day"));
  time_label->setBuddy(time_);
  all_day_ = Place(layout, new QCheckBox(tr("All day"), this), kAllDayId, 116, 131, 36, 11);
  all_day_->setAccessibleDescription(
      tr("A whole-day reminder comes up at the time set in the options"));
  auto* warn_label = Place(layout, new QLabel(tr("Warn before"), this), kNoId, 11, 148, 44, 10);
  warnings_ = Place(layout, new QLineEdit(this), kWarningsId, 57, 146, 93, 12);
  warnings_->setPlaceholderText(tr("15m, 1h, 1d"));
  warnings_->setAccessibleName(tr("Warn before"));
  warnings_->setAccessibleDescription(
      tr("Up to four earlier alarms, in minutes (m), hours (h) or days (d), separated by commas"));
  warn_label->setBuddy(warnings_);
  auto* repeat_label =
      Place(layout, new QLabel(tr("Repeat until seen"), this), kNoId, 11, 163, 74, 10);
  repeat_ = Place(layout, new QSpinBox(this), kRepeatMinutesId, 87, 161, 40, 12);
  // A spin box shows its special text in place of its minimum, so 0 reads as off and is also the
  // value stored for no repeat.
  repeat_->setRange(0, kMaxRepeatMinutes);
  repeat_->setSpecialValueText(tr("off", "no repeat until seen"));
  repeat_->setSuffix(tr(" min", "minutes of the repeat until seen"));
  repeat_->setAccessibleName(tr("Repeat until seen"));
  repeat_->setAccessibleDescription(
      tr("Minutes between repeats of the sound and notification until the alarm is answered"));
  repeat_label->setBuddy(repeat_);
  auto* done = Place(layout, new QPushButton(tr("&Done"), this), kDoneId, 32, 184, 30, 14);
  save_ = Place(layout, new QPushButton(tr("Save"), this), kSaveId, 64, 184, 30, 14);
  auto* help = Place(layout, new QPushButton(tr("&Help"), this), kHelpId, 96, 184, 30, 14);
  Place(layout, MakeProgramIconLabel(this), kNoId, 133, 183, 16, 16);
  done->setDefault(true);

  for (QWidget* navy : {static_cast<QWidget*>(message_), static_cast<QWidget*>(weekday_box_),
                        static_cast<QWidget*>(day_number_), static_cast<QWidget*>(date_display_),
                        static_cast<QWidget*>(rule_words_), static_cast<QWidget*>(warnings_)}) {
    SetNavyText(navy);
  }

  // clicked is emitted for the user's clicks but not by setChecked. LoadRow and EditRule can
  // therefore check a button without wiping fields, and have to call ChooseKind themselves. A
  // click on the kind that is already chosen does clear its input again.
  for (int kind = SpecificDate; kind <= EveryWeekday; ++kind) {
    connect(kinds_[kind], &QRadioButton::clicked, this, [this, kind] { ChooseKind(kind); });
  }
  // Repeat… opens the editor at once when there is no rule yet.
  connect(kinds_[ByRule], &QRadioButton::clicked, this, [this] {
    ChooseKind(ByRule);
    if (rule_text_.empty()) EditRule();
  });
  connect(rule_button_, &QPushButton::clicked, this, &ReminderEditDialog::EditRule);
  // The time edit is only greyed. It keeps its value, which ReadForm still puts into the row, and
  // unchecking the box brings the same time back.
  connect(all_day_, &QCheckBox::toggled, this, [this](bool on) { time_->setEnabled(!on); });
  connect(date_button_, &QPushButton::clicked, this, &ReminderEditDialog::PickDate);
  connect(save_, &QPushButton::clicked, this, &ReminderEditDialog::Save);
  connect(done, &QPushButton::clicked, this, &ReminderEditDialog::DoneClicked);
  connect(help, &QPushButton::clicked, this, &ReminderEditDialog::ShowHelp);

  SystemTime now = NowOf(context_);
  time_->setTime(QTime(now.wHour, now.wMinute, now.wSecond));
  if (record_ == -1) {
    kinds_[SpecificDate]->setChecked(true);
    ChooseKind(SpecificDate);
    // A new reminder starts on today, so Save works before a date is
    // picked; the untouched form still counts as unchanged.
    chosen_date_.wYear = now.wYear;
    chosen_date_.wMonth = now.wMonth;
    chosen_date_.wDay = now.wDay;
    ShowChosenDate();
    working_.year = static_cast<int16_t>(now.wYear);
    working_.month = static_cast<int8_t>(now.wMonth);
    working_.day = static_cast<int8_t>(now.wDay);
  } else {
    save_->setText(tr("Update"));
    // Has to come after the connects: when LoadRow checks the all-day box, the toggled signal is
    // what disables the time edit.
    LoadRow(working_, working_rule_);
  }
  FitToTexts(this);
  message_->setFocus();  // the first control that takes the focus
}

// Empties the day number, the date display and the weekday, then enables just the input of the
// given kind. It leaves chosen_date_ and the rule alone, so they survive a change of kind, but an
// emptied date display makes ReadForm ignore chosen_date_. It does not check the radio button;
// callers that are not reacting to a click do that themselves.
void ReminderEditDialog::ChooseKind(int frequency) {
  day_number_->clear();
  date_display_->clear();
  weekday_box_->setCurrentIndex(weekday_box_->findData(-1));
  date_button_->setEnabled(frequency == SpecificDate);
  day_number_->setEnabled(frequency == DayOfMonth);
  weekday_box_->setEnabled(frequency == DayOfWeek);
  rule_button_->setEnabled(frequency == ByRule);
}

// Fills the form from a stored row. ChooseKind runs first because it would erase what the switch
// puts in. A frequency outside the known range checks no button and fills no kind's input, but the
// message, rule settings and time are still shown.
void ReminderEditDialog::LoadRow(const ReminderRow& row, const ReminderRule& rule) {
  message_->setText(QString::fromUtf8(row.Message()));
  if (row.frequency >= SpecificDate && row.frequency <= ByRule) {
    ChooseKind(row.frequency);
    kinds_[row.frequency]->setChecked(true);
  }
  switch (row.frequency) {
    case SpecificDate:
      chosen_date_.wYear = static_cast<uint16_t>(row.year);
      chosen_date_.wMonth = static_cast<uint16_t>(row.month);
      chosen_date_.wDay = static_cast<uint16_t>(row.day);
      ShowChosenDate();
      break;
    case DayOfMonth:
      day_number_->setText(QString::number(row.day_number));
      break;
    case DayOfWeek: {
      // A stored number outside 0 to 6 keeps the blank entry that ChooseKind has just selected.
      if (row.day_number >= 0 && row.day_number <= 6) {
        weekday_box_->setCurrentIndex(weekday_box_->findData(static_cast<int>(row.day_number)));
      }
      break;
    }
    case ByRule:
      // ShowRule describes these two members, so both are set before it is called.
      rule_text_ = rule.rrule;
      rule_first_ = CalendarDay{row.year, row.month, row.day};
      ShowRule();
      break;
    default:
      break;
  }
  all_day_->setChecked(rule.all_day);
  warnings_->setText(WarningsShown(rule.warnings));
  repeat_->setValue(rule.repeat_minutes);
  SystemTime now = NowOf(context_);
  // QTime is invalid when a part is out of range, and the edit would ignore it. A damaged hour of
  // 25 is therefore shown as 23, and a minute of -1 as 0.
  int hour = std::clamp<int>(row.hour, 0, 23);
  int minute = std::clamp<int>(row.minute, 0, 59);
  time_->setTime(QTime(hour, minute, now.wSecond));
}

// Filling the display also makes the date count, since ReadForm takes chosen_date_ only while the
// display has text.
void ReminderEditDialog::ShowChosenDate() {
  date_display_->setText(
      FormatDateDisplay(chosen_date_.wMonth, chosen_date_.wDay, chosen_date_.wYear));
}

// Describes a temporary rule that holds the rule text alone, so skipped days, zone and warnings
// play no part in the words. Text too long for the label is elided.
void ReminderEditDialog::ShowRule() {
  ReminderRule rule;
  rule.rrule = rule_text_;
  SetElidedText(rule_words_, QString::fromStdString(
                                 DescribeRule(rule, rule_first_, CurrentReminderWords().rule)));
}

// Fills both outputs even when it returns false, because DoneClicked compares the form with the
// baseline before it looks at validity. It changes no member, so it can be called as often as
// needed.
bool ReminderEditDialog::ReadForm(ReminderRow* row, ReminderRule* rule) const {
  ReminderEntry entry;
  entry.message = message_->text().toStdString();
  for (int kind = SpecificDate; kind <= EveryWeekday; ++kind) {
    if (kinds_[kind]->isChecked()) entry.kind = kind;
  }
  // For a rule the row's date is the rule's first day; year 0 means that none has been set.
  // ChooseKind emptied the date display when the rule was chosen, so the check below does not
  // replace this date with chosen_date_.
  const bool by_rule = kinds_[ByRule]->isChecked();
  if (by_rule) {
    entry.kind = ByRule;
    if (rule_first_.year != 0) {
      entry.date = CalendarDate{rule_first_.year, rule_first_.month, rule_first_.day};
    }
  }
  if (!date_display_->text().isEmpty()) {
    entry.date = CalendarDate{chosen_date_.wYear, chosen_date_.wMonth, chosen_date_.wDay};
  }
  // Passed on as typed: the edit has no validator, so judging the number is left to the row
  // builder.
  entry.day_of_month = day_number_->text().toStdString();
  // The row builder reads the weekday by its English name, whatever the box
  // shows.
  if (weekday_box_->currentIndex() >= 0) {
    WeekdayAbbrev(weekday_box_->currentData().toInt(), &entry.weekday);
  }
  // A fixed 24-hour form, independent of the translated display format: 03:05 PM becomes 15:05.
  // The seconds, which came from the clock when the form was filled, are dropped.
  entry.time = time_->time().toString(QStringLiteral("HH:mm")).toStdString();
  const BuiltReminder built = BuildReminderRow(entry);
  *row = built.row;
  *rule = ReminderRule{};
  bool valid = built.Valid();
  // The form has no controls for the skipped days and the zone. Without the copies from the
  // baseline, an untouched imported rule would look changed, and saving it would lose both.
  // Another kind drops them along with the rule text.
  if (by_rule) {
    rule->rrule = rule_text_;
    // Days skipped and the zone came with an imported rule; they stay.
    rule->except = working_rule_.except;
    rule->zone = working_rule_.zone;
    valid = valid && RuleProblem(rule_text_).empty();
  }
  rule->all_day = all_day_->isChecked();
  rule->repeat_minutes = repeat_->value();
  // Unreadable warnings leave the rule's list empty and make the whole form invalid, even if the
  // row itself could be built.
  const std::optional<std::vector<int>> warnings = ReadWarnings(warnings_->text());
  if (warnings) rule->warnings = *warnings;
  return valid && warnings.has_value();
}

// Adds or rewrites the record and raises the changed flag on success. It leaves the baseline to
// Save. Without a table it fails without a message.
bool ReminderEditDialog::WriteRow(const ReminderRow& row, const ReminderRule& rule) {
  if (table_ == nullptr) return false;
  // A table of the old form keeps the six columns alone: a rule, a whole
  // day or a warning written there would be lost without a word.
  if (!rule.Empty() && !IsRecordTable(*table_)) {
    HostOf(context_)->ShowMessage(this, tr(kOldTableText), MessageIcon::kExclamation,
                                  MessageButtons::kOk);
    return false;
  }
  // The reminder keeps its identity; an edit of the message alone keeps
  // what was delivered, so fixing a typo does not fire the alarm again.
  SystemClock system_clock;
  // The context's clock comes first, so a caller can supply the time; the system clock is the
  // fallback.
  const SystemTime now = (context_.clock != nullptr ? context_.clock : &system_clock)->Now();
  // record_ stays -1 after an add, which is why a further Save appends again instead of rewriting
  // the reminder just made.
  const int result = record_ == -1 ? AddReminder(table_, row, now, "", rule)
                                   : EditReminder(table_, record_, row, now, rule);
  // Only a negative result is a failure; 0 counts as success.
  if (result < 0) {
    ShowTableFailure(context_, this, TableFailureText(kSaveFailedText, *table_));
    return false;
  }
  *changed_ = 1;
  return true;
}

// Reads the form afresh, so it does not depend on what DoneClicked read before. Both kinds of
// failure have already been shown to the user when it returns false.
bool ReminderEditDialog::Save() {
  ReminderRow row;
  ReminderRule rule;
  if (!ReadForm(&row, &rule)) {
    working_ = row;
    working_rule_ = rule;
    HostOf(context_)->ShowMessage(this, tr(kInvalidDataTr), MessageIcon::kExclamation,
                                  MessageButtons::kOk);
    return false;
  }
  // The last saved row changes only when the table took the new one, so
  // Done still sees unsaved changes after a failed write.
  if (!WriteRow(row, rule)) return false;
  working_ = row;
  working_rule_ = rule;
  return true;
}

// Closes at once when nothing differs or the user declines to save. After a yes, it closes only if
// the write succeeds.
void ReminderEditDialog::DoneClicked() {
  ReminderRow form;
  ReminderRule form_rule;
  bool valid = ReadForm(&form, &form_rule);
  // The rule is compared separately because the encoded row does not contain it; a changed warning
  // or repeat would otherwise go unnoticed.
  if (SameBeforeLastDayDone(form, working_) && form_rule == working_rule_) {
    done(kResultDone);
    return;
  }
  DialogHost* host = HostOf(context_);
  if (host->ShowMessage(this, tr(kAskSaveText), MessageIcon::kQuestion, MessageButtons::kYesNo) !=
      kAnswerYes) {
    done(kResultDone);
    return;
  }
  // Checked only after the question, so an invalid form can still be abandoned with No. Returning
  // here keeps Save from showing its own message about the same entry.
  if (!valid) {
    host->ShowMessage(this, tr(kInvalidEntryText), MessageIcon::kExclamation, MessageButtons::kOk);
    return;
  }
  if (!Save()) return;  // the form stays open with what was typed
  done(kResultDone);
}

// seed goes both ways: it carries the starting date into the picker and the picked date out.
// chosen_date_ is written only after OK, so cancelling keeps the date on the form. An existing
// reminder starts from the baseline row's date.
void ReminderEditDialog::PickDate() {
  SystemTime seed{};
  if (record_ != -1) {
    seed = NowOf(context_);
    seed.wYear = static_cast<uint16_t>(working_.year);
    seed.wMonth = static_cast<uint16_t>(working_.month);
    seed.wDay = static_cast<uint16_t>(working_.day);
  }
  DatePickerDialog picker(&seed, this);
  if (HostOf(context_)->RunModal(&picker) != DatePickerDialog::kResultOk) return;
  chosen_date_.wYear = seed.wYear;
  chosen_date_.wMonth = seed.wMonth;
  chosen_date_.wDay = seed.wDay;
  ShowChosenDate();
}

// The editor starts from the rule's own first day, else from the chosen date, else from today.
// chosen_date_ serves here even when its display was cleared by a change of kind.
void ReminderEditDialog::EditRule() {
  CalendarDay first = rule_first_;
  if (first.year == 0) {
    const SystemTime from = chosen_date_.wYear != 0 ? chosen_date_ : NowOf(context_);
    first = CalendarDay{from.wYear, from.wMonth, from.wDay};
  }
  RuleEditorDialog editor(rule_text_, first, context_, this);
  // Cancelling keeps the former rule and first day. If the editor was opened by a click on the
  // repeat kind, that kind stays selected.
  if (HostOf(context_)->RunModal(&editor) != QDialog::Accepted) return;
  rule_text_ = editor.Rule();
  rule_first_ = editor.FirstDay();
  // setChecked does not emit clicked, so the clearing and enabling is done by the direct call
  // below. Nothing reopens the editor.
  kinds_[ByRule]->setChecked(true);
  ChooseKind(ByRule);
  ShowRule();
}

void ReminderEditDialog::ShowHelp() {
  // The help callback is optional; without one the button does nothing.
  if (context_.show_help) context_.show_help(kHelpEdit);
}

// QDialog sends Escape and the close box here. Its own version would end with 0; this result lets
// the caller tell leaving from Done.
void ReminderEditDialog::reject() { done(kResultLeft); }

}  // namespace mindwick
