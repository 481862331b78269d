// AwayWindow: the "While you were away" window. When more missed alarms
// come in one pass than popups would be welcome for, this one window lists
// them all, each with the moment it was due and its message, and plays the
// alarm sound once. Like the alarm popup it is modeless, not kept on top,
// and deletes itself when closed. UI thread only.
#ifndef MINDWICK_APP_AWAY_WINDOW_H_
#define MINDWICK_APP_AWAY_WINDOW_H_

#include <QDialog>
#include <vector>

#include "platform/sound_player.h"
#include "reminders/reminder_scan.h"
#include "reminders/settings.h"

class QTreeWidget;

namespace mindwick {

inline constexpr char kAwayTitle[] =
    QT_TRANSLATE_NOOP("mindwick::AwayWindow", "While you were away");

class AwayWindow : public QDialog {
  Q_OBJECT

 public:
  // Copies the alarms; settings and sound must outlive the window.
  AwayWindow(const std::vector<Alarm>& missed, const Settings* settings, SoundPlayer* sound,
             QWidget* parent = nullptr);

  // Shows the window centred on the screen and plays the sound once.
  // Returns what the sound player played.
  AlarmSound Open();
  QTreeWidget* List() const { return list_; }

 private:
  const Settings* settings_;
  SoundPlayer* sound_;
  QTreeWidget* list_ = nullptr;
};

}  // namespace mindwick

#endif  // MINDWICK_APP_AWAY_WINDOW_H_
