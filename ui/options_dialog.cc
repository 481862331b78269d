/*
 * Lays out the options controls, fills them from the shared Settings and connects them to their
 * handlers. The colour and browse handlers store into Settings directly, while accept gathers the
 * remaining values, stores them and passes the whole Settings to WriteSettingsFile. Message boxes,
 * choosers and the account dialog run through HostOf, so a scripted host can answer for them. The
 * Settings object is used without a null check and must outlive the dialog.
 */
#include "ui/options_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimeEdit>
#include <cerrno>
#include <cstring>

#include "text/utf8.h"
#include "ui/account_dialog.h"
#include "ui/bitmaps.h"
#include "ui/color_button.h"
#include "ui/dialog_host.h"
#include "ui/editing_text.h"
#include "ui/increment_years.h"
#include "ui/template_layout.h"
#include "ui/text_fit.h"

namespace mindwick {
namespace {

// The slider's limits in seconds, so its labels run from "15 seconds" to "5 minutes".
constexpr int kMinInterval = 15;
constexpr int kMaxInterval = 300;

}  // namespace

bool WriteSettingsFile(const DialogContext& context, QWidget* parent) {
  // Having no file to write counts as success, so the caller sees no error.
  if (context.ini_path.empty()) return true;
  // Cleared so that a value left by an earlier call is not shown as the reason for this failure.
  errno = 0;
  if (SaveSettings(context.ini_path, *context.settings)) return true;
  // Copied at once, since the string work below may itself change errno.
  const int error = errno;
  const QString path = QString::fromStdString(context.ini_path);
  // The two-argument arg fills both places in one pass, so a "%2" inside the path is not replaced
  // by the reason. Without an error number the text gives the path alone.
  const QString text =
      error != 0
          ? OptionsDialog::tr("The settings could not be written to\n%1: %2", "%1 the file, %2 why")
                .arg(path, QString::fromLocal8Bit(std::strerror(error)))
          : OptionsDialog::tr("The settings could not be written to\n%1").arg(path);
  HostOf(context)->ShowMessage(parent, text, MessageIcon::kExclamation, MessageButtons::kOk);
  return false;
}

// The context is copied, but the objects it points to, the table and the years_incremented integer
// are only borrowed and must stay valid while the dialog is open.
OptionsDialog::OptionsDialog(TableFile* table, int* years_incremented, const DialogContext& context,
                             QWidget* parent)
    : QDialog(parent),
      table_(table),
      years_incremented_(years_incremented),
      context_(context),
      settings_(context.settings) {
  *years_incremented_ = 0;
  setWindowTitle(tr("Options"));
  DialogLayout layout(this);
  layout.SetClientSize(175, 168);

  auto* increment = Place(layout, new QPushButton(this), kIncrementId, 8, 7, 7, 7);
  increment->setEnabled(table_ != nullptr);
  // The button has no text of its own, and the label beside it is a separate widget, so a screen
  // reader needs this name.
  increment->setAccessibleName(tr("Increment reminder years"));
  increment->setAccessibleDescription(
      tr("Moves this year's dated reminders that have come up to the same day next year"));
  Place(layout, new QLabel(tr("Increment reminder years"), this), kNoId, 17, 6, 92, 10);
  Place(layout, new QGroupBox(tr("Sleep interval (seconds)"), this), kNoId, 7, 21, 161, 39);
  slider_ = Place(layout, new QSlider(Qt::Horizontal, this), kSliderId, 9, 33, 95, 23);
  slider_->setTickPosition(QSlider::TicksBelow);
  slider_->setAccessibleName(tr("Sleep interval (seconds)"));
  interval_ = Place(layout, new QLabel(this), kIntervalLabelId, 108, 39, 56, 12);
  interval_->setAlignment(Qt::AlignCenter);
  interval_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  interval_->setAccessibleName(tr("Sleep interval"));
  play_sound_ =
      Place(layout, new QCheckBox(tr("Play sound file"), this), kPlaySoundId, 8, 67, 61, 11);
  sound_file_ = Place(layout, new QLineEdit(this), kSoundFileId, 11, 81, 144, 12);
  browse_ = Place(layout, new QPushButton(this), kBrowseId, 156, 81, 12, 12);
  browse_->setIcon(BrowseButtonImage());
  browse_->setAccessibleName(tr("Choose sound file"));
  browse_->setToolTip(tr("Choose sound file"));
  sound_file_->setAccessibleName(tr("Sound file"));
  // The icon is at most 16 pixels and leaves 4 pixels of the button's shorter side free: a 21 by
  // 24 button gives min(16, 17) = 16. It reads the button's size, so it must follow the placing.
  int icon_side = std::min(16, std::min(browse_->width(), browse_->height()) - 4);
  browse_->setIconSize(QSize(icon_side, icon_side));
  // Below the sound file, in the column of the other check box; the
  // buttons moved down one row to make room.
  notify_ = Place(layout, new QCheckBox(tr("Show desktop &notifications"), this), kNotifyId, 8, 98,
                  150, 11);
  // Whole-day reminders come up at this time; the buttons moved down one
  // row more to make room.
  auto* all_day_label =
      Place(layout, new QLabel(tr("All-day reminders at"), this), kNoId, 8, 115, 72, 10);
  all_day_time_ = Place(layout, new QTimeEdit(this), kAllDayTimeId, 82, 112, 52, 14);
  // The format is looked up in the reminder edit dialog's translation context, so one translated
  // entry serves both.
  all_day_time_->setDisplayFormat(QCoreApplication::translate(
      "mindwick::ReminderEditDialog", "hh:mm AP", "display format of the time of day"));
  all_day_time_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  all_day_time_->setAccessibleName(tr("All-day reminders at"));
  all_day_label->setBuddy(all_day_time_);
  // The calendar server account, on a row of its own above the buttons.
  auto* server = Place(layout, new QPushButton(tr("Calendar &server\u2026"), this),
                       kCalendarServerId, 8, 129, 80, 14);
  server->setAccessibleDescription(tr("The calendar server the reminders are synchronised with"));
  auto* ok = Place(layout, new QPushButton(tr("&Ok"), this), kOkId, 41, 147, 30, 14);
  color_ = Place(layout, new ColorButton(this), kColorId, 73, 147, 30, 14);
  auto* help = Place(layout, new QPushButton(tr("&Help"), this), kHelpId, 105, 147, 30, 14);
  color_->setAccessibleDescription(tr("The background colour of the reminder window"));
  // Push buttons in a QDialog are auto-default, so Ok is named explicitly as the one Enter presses
  // when no other button has the focus.
  ok->setDefault(true);

  connect(increment, &QPushButton::clicked, this, &OptionsDialog::IncrementClicked);
  // clicked fires for the user's action but not for setChecked, so filling the box below does not
  // run the handler; the enabled states are therefore set by hand further down.
  connect(play_sound_, &QCheckBox::clicked, this, &OptionsDialog::PlaySoundClicked);
  connect(browse_, &QPushButton::clicked, this, &OptionsDialog::BrowseClicked);
  connect(color_, &QPushButton::clicked, this, &OptionsDialog::ColorClicked);
  connect(help, &QPushButton::clicked, this, &OptionsDialog::ShowHelp);
  connect(ok, &QPushButton::clicked, this, &OptionsDialog::accept);
  connect(server, &QPushButton::clicked, this, &OptionsDialog::CalendarServerClicked);
  color_->SetColor(settings_->BGColor.load());
  play_sound_->setChecked(settings_->PlaySoundFile.load() != 0);
  notify_->setChecked(settings_->Notify.load() != 0);
  sound_file_->setText(QString::fromStdString(settings_->SoundFile));
  const int all_day = settings_->AllDayMinutes.load();
  // Minutes since midnight: 570 gives 9:30. The % 24 wraps 1440 round to 0:00, where an hour of 24
  // would make an invalid QTime.
  all_day_time_->setTime(QTime(all_day / 60 % 24, all_day % 60));
  sound_file_->setEnabled(play_sound_->isChecked());
  browse_->setEnabled(play_sound_->isChecked());
  // The range must be set before the value, because a new QSlider ends at 99 and would hold a
  // stored 120 down to that.
  slider_->setRange(kMinInterval, kMaxInterval);
  slider_->setTickInterval(10);
  slider_->setValue(settings_->SleepInterval.load());  // held to the range
  UpdateIntervalLabel(settings_->SleepInterval.load());
  // Connected after the stored value is shown, so an interval outside the
  // range keeps its own label until the user moves the thumb. From then on
  // the label follows every way of moving it: drag, click in the channel,
  // arrows, Page Up/Down, Home/End and the wheel.
  connect(slider_, &QSlider::valueChanged, this, &OptionsDialog::UpdateIntervalLabel);
  // sliderMoved reports the drag itself. When both signals fire for one move, the label is just
  // set to the same text twice.
  connect(slider_, &QSlider::sliderMoved, this, &OptionsDialog::UpdateIntervalLabel);
  FitToTexts(this);
}

void OptionsDialog::UpdateIntervalLabel(int seconds) {
  interval_->setText(IntervalLabelText(seconds));
}

void OptionsDialog::IncrementClicked() {
  // The button is disabled without a table, but this method is public and can be called directly.
  if (table_ == nullptr) return;
  // The result is not needed here, as IncrementYears shows its own messages.
  IncrementYears(table_, years_incremented_, context_, this);
}

void OptionsDialog::PlaySoundClicked() {
  // Changes only what can be edited; the setting itself waits for accept.
  bool on = play_sound_->isChecked();
  sound_file_->setEnabled(on);
  browse_->setEnabled(on);
}

void OptionsDialog::BrowseClicked() {
  std::optional<QString> chosen = HostOf(context_)->ChooseSoundFile(this);
  if (!chosen) return;
  // toStdString yields UTF-8, so the size compared below is counted in bytes.
  std::string path = chosen->toStdString();
  // The setting holds at most 127 characters; a cut path would name another
  // file, so a longer one is refused and nothing changes.
  if (path.size() > static_cast<size_t>(kMaxSettingPath)) {
    HostOf(context_)->ShowMessage(this, tr(kSoundPathTooLongText), MessageIcon::kExclamation,
                                  MessageButtons::kOk);
    return;
  }
  settings_->SoundFile = path;
  sound_file_->setText(*chosen);
}

void OptionsDialog::ColorClicked() {
  // Starts from the button's colour, so a second choice begins at the first one.
  std::optional<QColor> chosen =
      HostOf(context_)->ChooseColor(this, ColorRefToQColor(color_->Color()));
  if (!chosen) return;
  int32_t colorref = QColorToColorRef(*chosen);
  settings_->BGColor.store(colorref);
  color_->SetColor(colorref);
  color_->update();
}

void OptionsDialog::ShowHelp() {
  // Calling an empty std::function throws, hence the test.
  if (context_.show_help) context_.show_help(kHelpOptions);
}

void OptionsDialog::CalendarServerClicked() {
  // The dialog can live on the stack because RunModal returns only after it has closed. Its
  // connection ends with it, so the captured this cannot be used too late.
  AccountDialog account(context_, this);
  connect(&account, &AccountDialog::AccountChanged, this, [this] {
    if (context_.account_changed) context_.account_changed();
  });
  HostOf(context_)->RunModal(&account);
}

void OptionsDialog::accept() {
  bool on = play_sound_->isChecked();
  settings_->PlaySoundFile.store(on ? 1 : 0);
  // With the box unticked the text field is ignored and the stored path stays, so it is there
  // again when sound is turned back on.
  if (on) {
    settings_->SoundFile =
        CutUtf8(sound_file_->text().toStdString(), static_cast<size_t>(kMaxSettingPath));
  }
  // This is the value held to the range: a stored 600 becomes 300 on Ok even if the thumb was
  // never moved.
  settings_->SleepInterval.store(slider_->value());
  settings_->Notify.store(notify_->isChecked() ? 1 : 0);
  const QTime all_day = all_day_time_->time();
  // The reverse of the split in the constructor: 9:30 is stored as 9 * 60 + 30 = 570.
  settings_->AllDayMinutes.store(all_day.hour() * 60 + all_day.minute());
  // The stores come first because this writes what Settings holds. The result is ignored: after a
  // failed write the dialog still closes, and the new values stay in memory.
  WriteSettingsFile(context_, this);
  QDialog::accept();
}

}  // namespace mindwick
