// TrayWindow: the program's hidden main window (template 162, never shown).
// It owns the tray icon with its tip and three-item menu, turns a double
// click into Edit reminders, runs the menu's commands, starts and stops the
// scheduler thread, alternates the icon on every scan tick and opens an
// AlarmPopup for every alarm the scheduler reports, sending it to the
// desktop's notifications as well. A snoozed alarm goes into the snooze
// table beside the reminder table; a one-second timer, running only while
// a snooze is pending, brings it back as a new alarm marked as snoozed.
// Snoozes that fell due on an earlier day (Mindwick was not running, or the
// machine slept) are found at Init or by that timer and go to the
// scheduler's next pass, which hands them on with the missed reminders.
// A summary of missed alarms opens one AwayWindow instead of a popup each.
// It owns the calendar sync (sync_runner.h): started with the window, told
// of every local change (the list closed, an import, an alarm answered),
// run by the menu's "Sync now" (shown only with an account); the last
// sync's line goes under the tooltip and into the list, and a sync that
// kept conflict copies is told once, as a notification or else a message
// window that does not block.
// A reminder's alarm is recorded in its record as delivered when its popup
// or summary opens and as answered when the user closes or snoozes it
// (reminder_scan.h, Delivery): written at once when the table is free, or
// else by the scheduler's next pass.
//
// At every scan tick it also reads what the scheduler left in the block:
// the table's trouble (or else the snooze table's), shown as the trouble
// icon in place of the normal one with the trouble's one-line text as the
// tooltip, until a pass works again;
// and the moment of the last completed pass, written to mindwick.ini at
// most once a minute and once more at the end.
//
// The tray may come and go while Mindwick runs (a panel restarted, a tray
// extension turned on or off): a timer looks every few seconds. A tray
// that appears gets the icon; when none is there, at start or later, a
// notification says once in the run how to reach the reminders.
//
// Every command, from the menu, the icon or the scheduler thread, reaches
// OnCommand through the queued CommandSink, so the scheduler never waits for
// the UI. Commands keep arriving while a dialog of ours runs modally (the
// dialogs are modal to their own window only); the rules then are one list
// dialog, one about box, and no Exit while the list dialog is open.
// UI thread only, except Sink()->Post, which any thread may call.
#ifndef MINDWICK_APP_TRAY_WINDOW_H_
#define MINDWICK_APP_TRAY_WINDOW_H_

#include <QDialog>
#include <QIcon>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/about_dialog.h"
#include "app/calendar_menu.h"
#include "app/repeat_keeper.h"
#include "platform/local_time.h"
#include "platform/sound_player.h"
#include "reminders/last_pass.h"
#include "reminders/scheduler_thread.h"
#include "reminders/settings.h"
#include "reminders/snooze_keeper.h"
#include "reminders/table_busy_flag.h"
#include "ui/dialog_context.h"

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace mindwick {

class AlarmPopup;
class DesktopNotifier;
class HelpWindow;
class SyncRunner;

// In English; shown through tr().
inline constexpr char kTrayTip[] =
    QT_TRANSLATE_NOOP("mindwick::TrayWindow", "Mindwick - right click for menu");
inline constexpr char kBusyMessage[] = QT_TRANSLATE_NOOP(
    "mindwick::TrayWindow",
    "Sorry, the database is currently in use!\nPlease try again in a few seconds");
inline constexpr char kCloseListFirst[] =
    QT_TRANSLATE_NOOP("mindwick::TrayWindow", "Close the reminder list first.");
// How long a command waits for a scheduler pass to let go of the table
// before it says the table is in use.
inline constexpr int kTableWaitMs = 1500;
inline constexpr char kCloseEditFirst[] =
    QT_TRANSLATE_NOOP("mindwick::TrayWindow", "Please close the edit dialog first.");
inline constexpr char kSyncNowMenuText[] = QT_TRANSLATE_NOOP("mindwick::TrayWindow", "&Sync now");
inline constexpr char kNoTraySummary[] =
    QT_TRANSLATE_NOOP("mindwick::TrayWindow", "Mindwick runs in the background");
inline constexpr char kNoTrayBody[] = QT_TRANSLATE_NOOP(
    "mindwick::TrayWindow",
    "There is no system tray here. Alarms still pop up. To edit your reminders, start "
    "Mindwick again from the applications menu, or run mindwick --edit.");

// Posts a command to the tray window's thread; never waits.
class QueuedCommandSink : public CommandSink {
 public:
  explicit QueuedCommandSink(QObject* target, std::function<void(int)> handler)
      : target_(target), handler_(std::move(handler)) {}
  void Post(int command_id) override;

 private:
  QObject* target_;
  std::function<void(int)> handler_;
};

class TrayWindow : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 162;

  struct Services {
    Settings* settings = nullptr;
    TableBusyFlag* busy_flag = nullptr;
    SchedulerBlock* block = nullptr;
    SoundPlayer* sound = nullptr;
    Clock* clock = nullptr;  // local time for the scheduler and the dialogs
    std::string table_path;
    bool start_scheduler = true;             // tests drive the commands themselves
    std::string ini_path;                    // the last pass and options Ok write here
    FileSystem* fs = FileSystem::Default();  // the scheduler's door to the table
  };

  explicit TrayWindow(Services services);
  ~TrayWindow() override;

  // The window's initialisation: the tray icon with the normal icon and the
  // tip, then the scheduler thread.
  void Init();
  // Handles one command id (menu commands, scan tick, alarm due).
  void OnCommand(int command_id);
  // The end of the window, in order: help closed, tray icon removed,
  // scheduler stopped and joined, the deliveries and answers not yet in the
  // table written, the last pass written, an open about box ended, open
  // popups closed (not answered: they come back at the next start), the
  // message loop told to end. Safe to call more than once.
  void DestroyWindow();

  CommandSink* Sink() { return &sink_; }
  DialogContext MakeDialogContext();
  void ShowHelp(int context);

  // Seams for tests: the warning message box and the exit question.
  std::function<void(const QString&)> show_message;
  std::function<bool()> confirm_exit;
  // The conflict notice when no notification can carry it; by default a
  // message window that does not block.
  std::function<void(const QString&)> show_notice;

  // Observers.
  int BlinkCounter() const { return blink_counter_; }
  bool ShowsScanIcon() const { return showing_scan_icon_; }
  const QString& TroubleText() const { return trouble_; }  // empty when all is well
  QSystemTrayIcon* TrayIcon() const { return tray_icon_; }
  QMenu* TrayMenu() const { return menu_.get(); }
  QDialog* OpenListDialog() const { return open_list_; }
  AboutDialog* OpenAboutDialog() const { return open_about_; }
  HelpWindow* Help() const { return help_.get(); }  // null until help was shown
  CalendarMenu* Calendar() { return &calendar_menu_; }
  bool Destroyed() const { return destroyed_; }
  DesktopNotifier* Notifier() const { return notifier_.get(); }
  const std::optional<SystemTime>& NextSnooze() const { return next_snooze_; }
  SyncRunner* Sync() const { return sync_.get(); }
  // The options changed the calendar server account (the dialog context's
  // account_changed calls it): the sync follows it and "Sync now" shows or
  // hides.
  void AccountChanged();
  // The text of the tray icon's tooltip now.
  QString TipText() const;

  // Opens a popup (and a notification) for one alarm.
  void ShowAlarm(const std::string& line, const std::string& message);
  // Stores a snooze of the alarm with this line and message; when it
  // cannot, shows the alarm again (with its reminder's record, when given)
  // and returns false.
  bool StoreSnooze(const std::string& line, const std::string& message, int seconds,
                   const Alarm* alarm = nullptr);
  // Brings back every snooze due now; hands those missed on earlier days
  // to the scheduler's next pass.
  void CheckSnoozes();
  const SnoozeKeeper& Snoozes() const { return snoozes_; }

 private:
  void EditReminders();
  void About();
  void Exit();
  void ScanTick();
  void AlarmDue();
  void AwaySummary();
  // Opens a popup (and a notification); an alarm of a reminder given here is
  // recorded as delivered, and as answered when the user closes it.
  void OpenPopup(const std::string& line, const std::string& message, const Alarm* alarm);
  // Closes the warnings ahead that `alarm` makes stale; keeps `popup` when
  // it shows a warning itself.
  void CloseStaleWarnings(const Alarm& alarm, AlarmPopup* popup);
  // Hands deliveries to the reminder table (now, or at the next pass).
  void Record(std::vector<Delivery> deliveries);
  void QuitHelp();
  // Takes the block's trouble into the icon and the tooltip.
  void ShowTrouble();
  // Follows the tray coming and going.
  void WatchTray();
  // The tooltip: the tip or the trouble, and the last sync's line.
  void UpdateTip();
  // Tells once that a sync kept `count` local versions as conflict copies.
  void ConflictNotice(int count);

  Services services_;
  QueuedCommandSink sink_;
  QIcon normal_icon_;
  QIcon scan_icon_;
  QIcon trouble_icon_;
  QString trouble_;
  LastPassWriter last_pass_writer_;
  QSystemTrayIcon* tray_icon_ = nullptr;
  std::unique_ptr<QMenu> menu_;
  QPointer<QDialog> open_list_;
  QPointer<AboutDialog> open_about_;
  std::unique_ptr<HelpWindow> help_;
  CalendarMenu calendar_menu_;
  std::unique_ptr<InterruptibleSleeper> sleeper_;
  std::unique_ptr<SchedulerThread> scheduler_;
  std::unique_ptr<DesktopNotifier> notifier_;
  std::unique_ptr<SyncRunner> sync_;
  QAction* sync_action_ = nullptr;
  std::string snooze_path_;
  SnoozeKeeper snoozes_;
  std::optional<SystemTime> next_snooze_;
  QTimer snooze_timer_;
  // The popups that repeat until answered, with the notification that
  // shows each (0: none yet).
  struct Repeating {
    QPointer<AlarmPopup> popup;
    uint notify_id = 0;
  };
  RepeatKeeper repeats_;
  std::map<int, Repeating> repeating_;
  // The warnings ahead on screen, by the occurrence they warn of
  // (OccurrenceKey): a newer alarm of that occurrence, a nearer warning or
  // the alarm itself, closes them, as answered.
  std::multimap<std::string, QPointer<AlarmPopup>> warnings_open_;
  QTimer repeat_timer_;
  void RepeatDue();
  QTimer tray_watch_;
  bool tray_available_ = false;
  bool no_tray_notice_given_ = false;
  int blink_counter_ = 0;
  bool showing_scan_icon_ = false;
  bool status_notifier_host_ = false;
  bool destroyed_ = false;
};

}  // namespace mindwick

#endif  // MINDWICK_APP_TRAY_WINDOW_H_
