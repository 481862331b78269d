// OptionsDialog: the scan interval, the sound file and the popup colour,
// edited straight into the in-memory Settings, and the year increment on the
// list dialog's table. A picked colour or a browsed file is kept at once;
// the check boxes, a typed path, the interval and the time of whole-day
// reminders ("All-day reminders at", AllDayTime) are kept only on Ok, which
// also writes them to the settings file at once (atomically), so a crash
// later loses nothing; a failed write is shown and retried at exit. Escape
// and the close box cancel. The interval label follows the trackbar however
// it is moved. "Calendar server…" opens the account dialog
// (ui/account_dialog.h), which writes its own settings at its Ok. UI thread
// only.
#ifndef MINDWICK_UI_OPTIONS_DIALOG_H_
#define MINDWICK_UI_OPTIONS_DIALOG_H_

#include <QDialog>

#include "ui/dialog_context.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTimeEdit;

namespace mindwick {

class ColorButton;
class TableFile;

// In English; shown through tr().
inline constexpr const char* kSoundPathTooLongText =
    QT_TRANSLATE_NOOP("mindwick::OptionsDialog",
                      "The path of this sound file is too long.\nPlease choose a file whose full "
                      "path has at most 127 characters.");

// Writes the settings to the context's settings file (nothing when it names
// none); a failed write is shown. False when it failed.
bool WriteSettingsFile(const DialogContext& context, QWidget* parent);

class OptionsDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kIncrementId = 1027;
  static constexpr int kSliderId = 1032;
  static constexpr int kIntervalLabelId = 1033;
  static constexpr int kPlaySoundId = 1028;
  static constexpr int kSoundFileId = 1030;
  static constexpr int kBrowseId = 1029;
  static constexpr int kOkId = 1;
  static constexpr int kColorId = 1017;
  static constexpr int kHelpId = 1034;
  static constexpr int kNotifyId = 1041;
  static constexpr int kAllDayTimeId = 1048;
  static constexpr int kCalendarServerId = 1049;

  // table may be null (the reminder table did not open): the year increment
  // is then unavailable. *years_incremented is set to 0 here.
  OptionsDialog(TableFile* table, int* years_incremented, const DialogContext& context,
                QWidget* parent = nullptr);

  void accept() override;  // Ok: commit check boxes, typed path, interval

  void UpdateIntervalLabel(int seconds);
  void IncrementClicked();
  void PlaySoundClicked();
  void BrowseClicked();
  void ColorClicked();
  void ShowHelp();
  void CalendarServerClicked();

 private:
  TableFile* table_;
  int* years_incremented_;
  DialogContext context_;
  Settings* settings_;
  QSlider* slider_ = nullptr;
  QLabel* interval_ = nullptr;
  QCheckBox* play_sound_ = nullptr;
  QCheckBox* notify_ = nullptr;
  QLineEdit* sound_file_ = nullptr;
  QPushButton* browse_ = nullptr;
  ColorButton* color_ = nullptr;
  QTimeEdit* all_day_time_ = nullptr;
};

}  // namespace mindwick

#endif  // MINDWICK_UI_OPTIONS_DIALOG_H_
