#include "ui/reminder_edit_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "reminders/reminder_edit.h"
#include "reminders/reminder_entry.h"
#include "reminders/reminder_text.h"
#include "table/table_file.h"
#include "ui/bitmaps.h"
#include "ui/byte_limit_validator.h"
#include "ui/date_picker_dialog.h"
#include "ui/dialog_host.h"
#include "ui/editing_text.h"
#include "ui/program_icon.h"
#include "ui/table_failure.h"
#include "ui/template_layout.h"
#include "ui/text_fit.h"

namespace mindwick {
namespace {

// Every column but LastDayDone.
constexpr size_t kComparedBytes = kReminderRowSize - 1;

const QColor kNavy(0, 0, 128);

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
static_assert(std::string_view(kInvalidDataTr) == std::string_view(kInvalidDataText));

bool SameBeforeLastDayDone(const ReminderRow& a, const ReminderRow& b) {
  uint8_t left[kReminderRowSize];
  uint8_t right[kReminderRowSize];
  EncodeRow(a, left);
  EncodeRow(b, right);
  return std::memcmp(left, right, kComparedBytes) == 0;
}

ReminderRow NewReminderRow() {
  ReminderRow row;
  row.frequency = SpecificDate;
  return row;
}

}  // namespace

ReminderEditDialog::ReminderEditDialog(TableFile* table, int32_t record, int* changed,
                                       const DialogContext& context, QWidget* parent)
    : QDialog(parent), table_(table), record_(record), changed_(changed), context_(context) {
  working_ = NewReminderRow();
  if (record_ >= 0 && table_ != nullptr) {
    std::vector<uint8_t> buffer(static_cast<size_t>(std::max(table_->RowSize(), kReminderRowSize)));
    // A record that cannot be read leaves the form as for a new reminder;
    // Update then tries to rewrite the same record.
    if (table_->Read(record_, buffer.data()) == 1) working_ = DecodeRow(buffer.data());
  }

  setWindowTitle(QStringLiteral("Mindwick!"));
  DialogLayout layout(this);
  layout.SetClientSize(159, 161);

  // Template order, which is also the tab order.
  Place(layout, new QGroupBox(this), kNoId, 3, 3, 152, 132);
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
  weekday_box_->addItem(QStringLiteral(" "), -1);
  weekday_box_->setMaxVisibleItems(8);
  weekday_box_->setAccessibleName(tr("Day of week"));
  kinds_[EveryWeekday] =
      Place(layout, new QRadioButton(tr("Every weekday"), this), kEveryWeekdayId, 9, 89, 70, 11);
  kinds_[EveryDay] =
      Place(layout, new QRadioButton(tr("Every day"), this), kEveryDayId, 9, 102, 58, 11);
  auto* time_label = Place(layout, new QLabel(tr("Time of day"), this), kNoId, 19, 118, 41, 10);
  time_label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  time_ = Place(layout, new QTimeEdit(this), kTimeId, 61, 115, 52, 14);
  time_->setDisplayFormat(tr("hh:mm AP", "display format of the time of day"));
  time_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  time_->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  time_->setAccessibleName(tr("Time of day"));
  time_label->setBuddy(time_);
  Place(layout, MakeProgramIconLabel(this), kNoId, 127, 114, 16, 16);
  auto* done = Place(layout, new QPushButton(tr("&Done"), this), kDoneId, 32, 142, 30, 14);
  save_ = Place(layout, new QPushButton(tr("Save"), this), kSaveId, 64, 142, 30, 14);
  auto* help = Place(layout, new QPushButton(tr("&Help"), this), kHelpId, 96, 142, 30, 14);
  done->setDefault(true);

  for (QWidget* navy : {static_cast<QWidget*>(message_), static_cast<QWidget*>(weekday_box_),
                        static_cast<QWidget*>(day_number_), static_cast<QWidget*>(date_display_)}) {
    SetNavyText(navy);
  }

  for (int kind = SpecificDate; kind <= EveryWeekday; ++kind) {
    connect(kinds_[kind], &QRadioButton::clicked, this, [this, kind] { ChooseKind(kind); });
  }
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
    LoadRow(working_);
  }
  FitToTexts(this);
  message_->setFocus();  // the first control that takes the focus
}

void ReminderEditDialog::ChooseKind(int frequency) {
  day_number_->clear();
  date_display_->clear();
  weekday_box_->setCurrentIndex(weekday_box_->findData(-1));
  date_button_->setEnabled(frequency == SpecificDate);
  day_number_->setEnabled(frequency == DayOfMonth);
  weekday_box_->setEnabled(frequency == DayOfWeek);
}

void ReminderEditDialog::LoadRow(const ReminderRow& row) {
  message_->setText(QString::fromUtf8(row.Message()));
  if (row.frequency >= SpecificDate && row.frequency <= EveryWeekday) {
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
      if (row.day_number >= 0 && row.day_number <= 6) {
        weekday_box_->setCurrentIndex(weekday_box_->findData(static_cast<int>(row.day_number)));
      }
      break;
    }
    default:
      break;
  }
  SystemTime now = NowOf(context_);
  int hour = std::clamp<int>(row.hour, 0, 23);
  int minute = std::clamp<int>(row.minute, 0, 59);
  time_->setTime(QTime(hour, minute, now.wSecond));
}

void ReminderEditDialog::ShowChosenDate() {
  date_display_->setText(
      FormatDateDisplay(chosen_date_.wMonth, chosen_date_.wDay, chosen_date_.wYear));
}

bool ReminderEditDialog::ReadForm(ReminderRow* row) const {
  ReminderEntry entry;
  entry.message = message_->text().toStdString();
  for (int kind = SpecificDate; kind <= EveryWeekday; ++kind) {
    if (kinds_[kind]->isChecked()) entry.kind = kind;
  }
  if (!date_display_->text().isEmpty()) {
    entry.date = CalendarDate{chosen_date_.wYear, chosen_date_.wMonth, chosen_date_.wDay};
  }
  entry.day_of_month = day_number_->text().toStdString();
  // The row builder reads the weekday by its English name, whatever the box
  // shows.
  if (weekday_box_->currentIndex() >= 0) {
    WeekdayAbbrev(weekday_box_->currentData().toInt(), &entry.weekday);
  }
  entry.time = time_->time().toString(QStringLiteral("HH:mm")).toStdString();
  const BuiltReminder built = BuildReminderRow(entry);
  *row = built.row;
  return built.Valid();
}

bool ReminderEditDialog::WriteRow(const ReminderRow& row) {
  if (table_ == nullptr) return false;
  // The reminder keeps its identity; an edit of the message alone keeps
  // what was delivered, so fixing a typo does not fire the alarm again.
  SystemClock system_clock;
  const SystemTime now = (context_.clock != nullptr ? context_.clock : &system_clock)->Now();
  const int result =
      record_ == -1 ? AddReminder(table_, row, now) : EditReminder(table_, record_, row, now);
  if (result < 0) {
    ShowTableFailure(context_, this, TableFailureText(kSaveFailedText, *table_));
    return false;
  }
  *changed_ = 1;
  return true;
}

bool ReminderEditDialog::Save() {
  ReminderRow row;
  if (!ReadForm(&row)) {
    working_ = row;
    HostOf(context_)->ShowMessage(this, tr(kInvalidDataTr), MessageIcon::kExclamation,
                                  MessageButtons::kOk);
    return false;
  }
  // The last saved row changes only when the table took the new one, so
  // Done still sees unsaved changes after a failed write.
  if (!WriteRow(row)) return false;
  working_ = row;
  return true;
}

void ReminderEditDialog::DoneClicked() {
  ReminderRow form;
  bool valid = ReadForm(&form);
  if (SameBeforeLastDayDone(form, working_)) {
    done(kResultDone);
    return;
  }
  DialogHost* host = HostOf(context_);
  if (host->ShowMessage(this, tr(kAskSaveText), MessageIcon::kQuestion, MessageButtons::kYesNo) !=
      kAnswerYes) {
    done(kResultDone);
    return;
  }
  if (!valid) {
    host->ShowMessage(this, tr(kInvalidEntryText), MessageIcon::kExclamation, MessageButtons::kOk);
    return;
  }
  if (!Save()) return;  // the form stays open with what was typed
  done(kResultDone);
}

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

void ReminderEditDialog::ShowHelp() {
  if (context_.show_help) context_.show_help(kHelpEdit);
}

void ReminderEditDialog::reject() { done(kResultLeft); }

}  // namespace mindwick
