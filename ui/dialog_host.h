// DialogHost: the one seam through which the editing dialogs open anything
// modal of their own: message boxes, their sub-dialogs, the colour chooser
// and the open-file chooser. The real host shows the Qt widgets and runs
// their event loops; tests pass a scripted host that answers at once, so
// every path through the dialogs can be driven without a nested loop.
// UI thread only.
#ifndef MINDWICK_UI_DIALOG_HOST_H_
#define MINDWICK_UI_DIALOG_HOST_H_

#include <QColor>
#include <QString>
#include <optional>

#include "platform/local_time.h"
#include "ui/dialog_context.h"

class QDialog;
class QWidget;

namespace mindwick {

enum class MessageIcon { kExclamation, kQuestion };
enum class MessageButtons { kOk, kYesNo };
// The answers, with fixed numbers that tests and callers compare.
enum MessageAnswer { kAnswerOk = 1, kAnswerYes = 6, kAnswerNo = 7 };

inline constexpr const char* kMessageCaption = "Mindwick!";

inline constexpr const char* kDesktopSounds = "/usr/share/sounds";

// The sound chooser's filter: "Sound files (*.wav *.oga *.ogg)", translated.
QString SoundFileFilter();

class DialogHost {
 public:
  virtual ~DialogHost() = default;
  // A message box captioned "Mindwick!"; returns a MessageAnswer.
  virtual int ShowMessage(QWidget* parent, const QString& text, MessageIcon icon,
                          MessageButtons buttons) = 0;
  // Runs the dialog modally and returns its result code.
  virtual int RunModal(QDialog* dialog) = 0;
  // The colour chooser, opened at the current colour; nothing when cancelled.
  virtual std::optional<QColor> ChooseColor(QWidget* parent, const QColor& current) = 0;
  // The open-file chooser for the sound files the player plays (see
  // SoundFileFilter), opened at the desktop's sounds; the chosen existing
  // file, or nothing.
  virtual std::optional<QString> ChooseSoundFile(QWidget* parent) = 0;

  // The host that shows the real Qt widgets.
  static DialogHost* Default();
};

// The context's host, or the default one.
DialogHost* HostOf(const DialogContext& context);
// The context's clock's current local time, or the system's.
SystemTime NowOf(const DialogContext& context);

}  // namespace mindwick

#endif  // MINDWICK_UI_DIALOG_HOST_H_
