// AlarmPopup (template 134): the small window that shows one due reminder,
// its alarm line at the top left and its message at the bottom, centred, on
// a panel of the user's BGColor (read at every paint, so a change in the
// options shows at the next paint), beside a clock whose hand turns once
// every four seconds. A message wider than the panel is wrapped onto as many
// lines as it needs, and the panel and the popup grow by the extra lines; a
// message that fits on one line is drawn as the template has it. It plays
// the alarm sound when it opens. It is modeless and not kept on top, but it
// stays above the reminder list; it opens in a free place (see
// popup_stacking.h) without taking the keyboard focus, and keys that arrive
// within its first second are ignored, so typing meant for another window
// cannot answer it. Closing it by any means deletes it. To screen readers it is an alert whose name
// is the alarm line and the message, and it announces itself when it opens.
//
// Its right-click menu (also the Menu key and Shift+F10) offers the snooze
// lengths, each with a key that works while the popup has the focus (the
// accelerator of the translated text, so the keys follow the language); a
// snooze emits Snoozed and closes the popup, and whoever opened it stores
// the snooze. UI thread only.
#ifndef MINDWICK_APP_ALARM_POPUP_H_
#define MINDWICK_APP_ALARM_POPUP_H_

#include <QColor>
#include <QDialog>
#include <QElapsedTimer>
#include <QIcon>
#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <string>

#include "platform/sound_player.h"
#include "reminders/settings.h"

class QLabel;
class QMenu;

namespace mindwick {

inline constexpr QRgb kPopupFrameDark = 0xff323232;   // top and left edges
inline constexpr QRgb kPopupFrameLight = 0xffffffff;  // bottom and right edges
inline constexpr QRgb kPopupTextColor = 0xff000080;   // navy

// The plain key of a menu text's accelerator ("Snooze 1 &hour": H); empty
// when the text has none.
QKeySequence SnoozeKeyOf(const QString& text);

class AlarmPopup : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 134;
  static constexpr int kTextFrameId = 1015;
  static constexpr int kClockId = 1020;

  // Copies both texts; settings and sound must outlive the popup.
  AlarmPopup(const std::string& alarm_line, const std::string& alarm_message,
             const Settings* settings, SoundPlayer* sound, QWidget* parent = nullptr);
  ~AlarmPopup() override;

  // How long after Open the popup ignores keys.
  static constexpr int kKeyDelayMs = 1000;

  // Shows the popup in a free place near the centre of the screen, without
  // activating it, starts the clock and plays the sound. Returns what the
  // sound player played.
  AlarmSound Open();
  // Plays the alarm sound again (a repeat until seen), as Open does.
  AlarmSound PlaySoundAgain();
  // Brings the popup to the front with the keyboard focus (the
  // notification's default action, the tray): its keys work at once.
  void BringToFront();
  // Brings one open popup to the front; false when none is open.
  static bool BringOneToFront();
  // Whether keys are answered (the first second after Open is over).
  bool KeysAwake() const;
  void SetKeyDelay(int ms) { key_delay_ms_ = ms; }  // tests

  // The rectangle of the text frame (control 1015) in the popup's coordinates.
  QRect TextFrameRect() const;
  int FrameCounter() const { return frame_counter_; }
  const QString& AlarmLine() const { return alarm_line_; }
  const QString& AlarmMessage() const { return alarm_message_; }
  // The message as it is drawn, one entry per line.
  QStringList MessageLines() const;

  // Paints the frame, the fill and the texts into a painter on the popup.
  void PaintPanel(QPainter* painter) const;
  // One tick of the clock, as the one-second timer gives it.
  void AdvanceClock();

  // Snoozes the alarm for this many seconds (kSnoozeTomorrow: the same time
  // tomorrow): emits Snoozed, then closes the popup.
  void SnoozeFor(int seconds);
  // The length of the last snooze chosen (the SnoozeSeconds setting).
  void SnoozeAsLastChosen();
  // The right-click menu, with one action per snooze length.
  QMenu* SnoozeMenu() const { return snooze_menu_; }

 signals:
  void Snoozed(int seconds);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QString alarm_line_;
  QString alarm_message_;
  bool message_wraps_ = false;
  const Settings* settings_;
  SoundPlayer* sound_;
  std::array<QIcon, 4> frames_;
  int frame_counter_ = 0;
  int timer_id_ = 0;
  QWidget* text_frame_ = nullptr;
  QLabel* clock_ = nullptr;
  QMenu* snooze_menu_ = nullptr;
  bool answered_ = false;
  QElapsedTimer shown_;
  int key_delay_ms_ = kKeyDelayMs;
};

}  // namespace mindwick

#endif  // MINDWICK_APP_ALARM_POPUP_H_
