#include "app/tray_window.h"

#include <QAction>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QMenu>
#include <QMessageBox>
#include <QSystemTrayIcon>
#include <memory>
#include <utility>
#include <vector>

#include "app/about_dialog.h"
#include "app/alarm_popup.h"
#include "app/app_info.h"
#include "app/away_window.h"
#include "app/desktop_notifier.h"
#include "app/edit_command.h"
#include "app/exit_confirm_dialog.h"
#include "app/help_window.h"
#include "app/sync_runner.h"
#include "app/tray_menu_ids.h"
#include "reminders/command_ids.h"
#include "reminders/snooze_store.h"

namespace mindwick {
namespace {

// How often the tray is looked for: a tray that comes or goes is noticed
// within this time.
constexpr int kTrayWatchMs = 3000;

}  // namespace

void QueuedCommandSink::Post(int command_id) {
  // The handler runs on the target's thread from its event loop. A command
  // still queued when the target is deleted is dropped with it.
  QMetaObject::invokeMethod(
      target_, [handler = handler_, command_id] { handler(command_id); }, Qt::QueuedConnection);
}

TrayWindow::TrayWindow(Services services)
    : services_(std::move(services)),
      sink_(this, [this](int id) { OnCommand(id); }),
      last_pass_writer_(services_.ini_path),
      calendar_menu_(services_.busy_flag, services_.table_path, services_.clock),
      snooze_path_(SnoozeTablePath(services_.table_path)),
      snoozes_(snooze_path_, services_.fs) {
  snooze_timer_.setInterval(1000);
  repeat_timer_.setInterval(1000);
  connect(&repeat_timer_, &QTimer::timeout, this, [this] { RepeatDue(); });
  connect(&snooze_timer_, &QTimer::timeout, this, [this] {
    if (next_snooze_ && !EarlierThan(services_.clock->Now(), *next_snooze_)) CheckSnoozes();
  });
  // Never shown, so it is given no size: measuring dialog units would load
  // the fonts at start for nothing.
  setWindowTitle(QStringLiteral("systray"));
  show_message = [](const QString& text) { ShowWarningBox(nullptr, text); };
  show_notice = [](const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Mindwick"), text,
                                QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
  };
  confirm_exit = [] {
    ExitConfirmDialog dialog;
    dialog.setWindowModality(Qt::WindowModal);
    return dialog.exec() == 1;
  };
  calendar_menu_.show_message = [this](const QString& text) { show_message(text); };
  calendar_menu_.ending = [this] { return destroyed_; };
  calendar_menu_.all_day_minutes = [this] {
    return services_.settings != nullptr ? services_.settings->AllDayMinutes.load()
                                         : kDefaultAllDayMinutes;
  };
}

TrayWindow::~TrayWindow() {
  // The sync's worker uses the busy flag and the clock: joined first.
  sync_.reset();
  // The scheduler posts to this window: it must be gone before the window.
  if (scheduler_) scheduler_->Stop();
  scheduler_.reset();
  delete tray_icon_;
}

void TrayWindow::Init() {
  normal_icon_ = LoadAppIcon(kIconNormal);
  scan_icon_ = LoadAppIcon(kIconScan);
  trouble_icon_ = LoadAppIcon(kIconTrouble);
  setWindowIcon(normal_icon_);

  menu_ = std::make_unique<QMenu>(tr("&File"));
  struct Item {
    const char* text;
    int id;
  } items[] = {{QT_TR_NOOP("&Edit reminders"), ID_EDIT_REMINDERS},
               {QT_TR_NOOP("&About Mindwick..."), ID_ABOUT},
               {kImportMenuText, ID_IMPORT},
               {kExportMenuText, ID_EXPORT},
               {kSyncNowMenuText, ID_SYNC_NOW},
               {QT_TR_NOOP("E&xit"), ID_EXIT}};
  for (const Item& item : items) {
    QAction* action = menu_->addAction(tr(item.text));
    action->setData(item.id);
    const int id = item.id;
    connect(action, &QAction::triggered, this, [this, id] { sink_.Post(id); });
    if (id == ID_SYNC_NOW) sync_action_ = action;
  }

  sync_ = std::make_unique<SyncRunner>(services_.settings, services_.busy_flag,
                                       services_.table_path, services_.clock, services_.fs);
  connect(sync_.get(), &SyncRunner::StateChanged, this, &TrayWindow::UpdateTip);
  connect(sync_.get(), &SyncRunner::ConflictsKept, this, &TrayWindow::ConflictNotice);

  // Qt shows the icon as a StatusNotifierItem when a watcher is on the bus.
  const QDBusConnection bus = QDBusConnection::sessionBus();
  status_notifier_host_ =
      bus.isConnected() && bus.interface() != nullptr &&
      bus.interface()->isServiceRegistered(QStringLiteral("org.kde.StatusNotifierWatcher"));
  tray_icon_ = new QSystemTrayIcon(normal_icon_);
  tray_icon_->setToolTip(TipText());
  tray_icon_->setContextMenu(menu_.get());
  connect(tray_icon_, &QSystemTrayIcon::activated, this,
          [this](QSystemTrayIcon::ActivationReason reason) {
            // A click while an alarm is on screen brings it to the front
            // with the keyboard: the popups open without it.
            if (reason == QSystemTrayIcon::Trigger && AlarmPopup::BringOneToFront()) return;
            // A StatusNotifierItem host sends one Activate where an XEmbed
            // tray sends a click and then a double click.
            if (reason == QSystemTrayIcon::DoubleClick ||
                (reason == QSystemTrayIcon::Trigger && status_notifier_host_)) {
              sink_.Post(ID_EDIT_REMINDERS);
            }
          });
  tray_icon_->show();

  notifier_ = std::make_unique<DesktopNotifier>(services_.settings);
  // Without a tray the popups and notifications are all there is: say once
  // how to reach the reminders.
  tray_available_ = true;
  WatchTray();
  tray_watch_.setInterval(kTrayWatchMs);
  connect(&tray_watch_, &QTimer::timeout, this, &TrayWindow::WatchTray);
  tray_watch_.start();
  CheckSnoozes();

  if (services_.start_scheduler) {
    sleeper_ = std::make_unique<InterruptibleSleeper>();
    scheduler_ = std::make_unique<SchedulerThread>(
        services_.block, services_.busy_flag, services_.settings, services_.table_path,
        services_.clock, sleeper_.get(), &sink_, services_.fs);
    scheduler_->Start();
    sync_->Start();
  }
  sync_action_->setVisible(sync_->HasAccount());
}

void TrayWindow::AccountChanged() {
  if (destroyed_ || !sync_) return;
  sync_->AccountChanged();
  sync_action_->setVisible(sync_->HasAccount());
  UpdateTip();
}

void TrayWindow::OnCommand(int command_id) {
  if (destroyed_) return;
  switch (command_id) {
    case ID_EDIT_REMINDERS:
      EditReminders();
      break;
    case ID_ABOUT:
      About();
      break;
    case ID_IMPORT:
    case ID_EXPORT:
      // The list holds the table until it closes: waiting would not help.
      if (open_list_) {
        show_message(tr(kCloseListFirst));
        break;
      }
      if (command_id == ID_IMPORT) {
        calendar_menu_.Import();
        if (sync_) sync_->LocalChange();
      } else {
        calendar_menu_.Export();
      }
      break;
    case ID_SYNC_NOW:
      if (sync_) sync_->SyncNow();
      break;
    case ID_EXIT:
      Exit();
      break;
    case ID_SCAN_TICK:
      ScanTick();
      break;
    case ID_ALARM_DUE:
      AlarmDue();
      break;
    case ID_AWAY_SUMMARY:
      AwaySummary();
      break;
    default:
      break;
  }
}

DialogContext TrayWindow::MakeDialogContext() {
  DialogContext context;
  context.settings = services_.settings;
  context.table_path = services_.table_path;
  context.ini_path = services_.ini_path;
  context.show_help = [this](int help_context) { ShowHelp(help_context); };
  context.clock = services_.clock;
  context.last_pass = [block = services_.block] { return block->LastPass(); };
  if (sync_) {
    // Asked anew each time: the account may come or go while the list is open.
    context.sync_state = [runner = sync_.get()] {
      return runner->HasAccount() ? runner->StateLine() : QString();
    };
  }
  // The calendar server dialog (in the options) stored or removed the account.
  context.account_changed = [this] { AccountChanged(); };
  // The tray menu's other commands, for a desktop without a tray.
  if (menu_) {
    for (QAction* action : menu_->actions()) {
      if (action->data().toInt() == ID_EDIT_REMINDERS || !action->isVisible()) continue;
      context.commands.push_back({action->text(), action->data().toInt()});
    }
  }
  context.run_command = [this](int id) { sink_.Post(id); };
  return context;
}

void TrayWindow::ShowHelp(int context) {
  if (destroyed_) return;
  // Made at the first request, so a run that never shows help never builds it.
  if (!help_) help_ = std::make_unique<HelpWindow>();
  help_->ShowContext(context, services_.settings->HelpFile);
}

void TrayWindow::EditReminders() {
  if (open_list_) {
    open_list_->raise();
    open_list_->activateWindow();
    return;
  }
  // A scheduler pass (the first one at start) holds the table for a moment:
  // waited for, so the list does not send the user away for nothing.
  if (services_.busy_flag->TakeWaiting(kTableWaitMs) != kGranted) {
    show_message(tr(kBusyMessage));
    return;
  }
  std::unique_ptr<QDialog> dialog = CreateListDialog(MakeDialogContext());
  // Modal to its own window only, so the tray menu and the scheduler's
  // commands go on working while it runs.
  dialog->setWindowModality(Qt::WindowModal);
  open_list_ = dialog.get();
  dialog->exec();
  services_.busy_flag->RequestTable(kRequestRelease);
  open_list_ = nullptr;
  // Edits go to the server; and a sync that found the table held by the
  // list runs now that it is free.
  if (sync_) sync_->LocalChange();
}

void TrayWindow::About() {
  if (open_about_) {
    open_about_->raise();
    open_about_->activateWindow();
    return;
  }
  AboutDialog dialog;
  dialog.setWindowModality(Qt::WindowModal);
  open_about_ = &dialog;
  dialog.exec();
  open_about_ = nullptr;
}

void TrayWindow::QuitHelp() {
  if (help_) help_->Quit();
}

void TrayWindow::Exit() {
  QuitHelp();
  if (open_list_) {
    show_message(tr(kCloseEditFirst));
    return;
  }
  if (!confirm_exit()) return;
  DestroyWindow();
}

void TrayWindow::ScanTick() {
  // A snooze that fired but stayed in its table is deleted again quietly.
  if (snoozes_.HasFailedDeletes()) snoozes_.RetryDeletes();
  ShowTrouble();
  const QIcon& resting = trouble_.isEmpty() ? normal_icon_ : trouble_icon_;
  if (tray_icon_ != nullptr) tray_icon_->setIcon(blink_counter_ % 2 == 0 ? scan_icon_ : resting);
  showing_scan_icon_ = blink_counter_ % 2 == 0;
  ++blink_counter_;
  if (!services_.ini_path.empty()) last_pass_writer_.Offer(services_.block->LastPass());
  // A record refused while a pass held the table is written once it is free.
  if (!destroyed_) {
    WritePendingDeliveries(services_.block, services_.busy_flag, services_.table_path,
                           services_.fs);
  }
}

void TrayWindow::ShowTrouble() {
  std::string text = services_.block->Trouble();
  if (text.empty()) text = snoozes_.Trouble();
  const QString trouble = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  if (trouble == trouble_) return;
  trouble_ = trouble;
  UpdateTip();
  if (tray_icon_ != nullptr && !showing_scan_icon_) {
    tray_icon_->setIcon(trouble_.isEmpty() ? normal_icon_ : trouble_icon_);
  }
}

QString TrayWindow::TipText() const {
  QString tip = trouble_.isEmpty() ? tr(kTrayTip) : trouble_;
  const QString sync = sync_ && sync_->HasAccount() ? sync_->StateLine() : QString();
  if (!sync.isEmpty()) tip += '\n' + sync;
  return tip;
}

void TrayWindow::UpdateTip() {
  if (tray_icon_ != nullptr) tray_icon_->setToolTip(TipText());
}

void TrayWindow::ConflictNotice(int count) {
  if (destroyed_) return;
  const QString text =
      tr("%n reminder(s) changed here and on the calendar server. The server's "
         "version is kept; yours is kept as \"Conflict copy: \u2026\".",
         nullptr, count);
  if (notifier_ && notifier_->HasBus() && services_.settings->Notify.load() != 0) {
    notifier_->NotifyNotice(tr("Calendar sync"), text);
    return;
  }
  show_notice(text);
}

void TrayWindow::WatchTray() {
  const bool available = QSystemTrayIcon::isSystemTrayAvailable();
  if (available == tray_available_) return;
  tray_available_ = available;
  if (available) {
    // Shown again, so the icon goes into the tray that has just appeared.
    if (tray_icon_ != nullptr) {
      tray_icon_->hide();
      tray_icon_->show();
    }
    return;
  }
  if (no_tray_notice_given_ || !notifier_) return;
  no_tray_notice_given_ = true;
  notifier_->NotifyNotice(tr(kNoTraySummary), tr(kNoTrayBody));
}

void TrayWindow::AlarmDue() {
  std::optional<Alarm> alarm = services_.block->TakeAlarm();
  if (!alarm) return;
  snoozes_.Shown(*alarm);
  OpenPopup(alarm->line, alarm->message, &*alarm);
}

void TrayWindow::ShowAlarm(const std::string& line, const std::string& message) {
  OpenPopup(line, message, nullptr);
}

void TrayWindow::OpenPopup(const std::string& line, const std::string& message,
                           const Alarm* alarm) {
  // The popup frees itself when it is closed; nothing keeps a pointer to it.
  auto* popup = new AlarmPopup(line, message, services_.settings, services_.sound);
  // A reminder's occurrence is recorded as delivered now that it is on
  // screen, and as answered when the user closes or snoozes the popup; a
  // snooze comes back from the snooze table, which records nothing.
  const bool recorded = alarm != nullptr && !alarm->snoozed;
  const Alarm shown = recorded ? *alarm : Alarm();
  auto still_open = std::make_shared<bool>(false);
  connect(popup, &AlarmPopup::Snoozed, this, [this, line, message, shown, still_open](int seconds) {
    *still_open = !StoreSnooze(line, message, seconds, shown.record >= 0 ? &shown : nullptr);
  });
  if (recorded) {
    connect(popup, &QDialog::finished, this, [this, shown, still_open] {
      // An alarm shown again because its snooze failed is answered there.
      if (!*still_open) Record({DeliveryOf(shown, Delivery::kAnswered, services_.clock->Now())});
    });
  }
  // Repeats its sound and notification until it is answered: the popup's
  // end (Dismiss, Snooze, the notification's actions all close it) stops it.
  int repeat_id = 0;
  if (recorded && services_.clock != nullptr) {
    repeat_id = repeats_.Start(services_.clock->Now(), shown.repeat_minutes);
  }
  if (repeat_id != 0) {
    repeating_[repeat_id] = Repeating{popup, shown.notify_id};
    repeat_timer_.start();
    connect(popup, &QDialog::finished, this, [this, repeat_id] {
      repeats_.Stop(repeat_id);
      repeating_.erase(repeat_id);
      if (repeats_.Empty()) repeat_timer_.stop();
    });
  }
  if (recorded) CloseStaleWarnings(shown, popup);
  popup->Open();
  if (recorded) Record({DeliveryOf(shown, Delivery::kShown, services_.clock->Now())});
  if (!notifier_) return;
  std::function<void(uint)> on_id;
  if (recorded) {
    on_id = [this, shown, repeat_id](uint id) {
      if (const auto it = repeating_.find(repeat_id); it != repeating_.end()) {
        it->second.notify_id = id;
      }
      Delivery notified = DeliveryOf(shown, Delivery::kNotified, services_.clock->Now());
      notified.notify_id = id;
      Record({notified});
    };
  }
  // A notification left on screen by an earlier run for this occurrence is
  // replaced, so its actions are not left answering nothing.
  notifier_->NotifyAlarm(popup, recorded ? shown.notify_id : 0, std::move(on_id));
}

void TrayWindow::CloseStaleWarnings(const Alarm& alarm, AlarmPopup* popup) {
  const std::string key = OccurrenceKey(alarm);
  const auto [first, last] = warnings_open_.equal_range(key);
  std::vector<QPointer<AlarmPopup>> stale;
  for (auto it = first; it != last; ++it) stale.push_back(it->second);
  warnings_open_.erase(first, last);
  // Closing answers the warning alone; the occurrence stays to be answered.
  for (const QPointer<AlarmPopup>& old : stale) {
    if (!old.isNull()) old->accept();
  }
  if (alarm.warning) warnings_open_.emplace(key, popup);
}

void TrayWindow::RepeatDue() {
  if (destroyed_ || services_.clock == nullptr) return;
  for (const int id : repeats_.TakeDue(services_.clock->Now())) {
    const auto it = repeating_.find(id);
    if (it == repeating_.end() || it->second.popup.isNull()) continue;
    AlarmPopup* popup = it->second.popup.data();
    popup->PlaySoundAgain();
    // The notification is sent again in place of the one showing, so the
    // desktop raises it anew.
    if (notifier_) {
      notifier_->NotifyAlarm(popup, it->second.notify_id, [this, id](uint new_id) {
        if (const auto found = repeating_.find(id); found != repeating_.end()) {
          found->second.notify_id = new_id;
        }
      });
    }
  }
}

void TrayWindow::Record(std::vector<Delivery> deliveries) {
  // After the end of the window nothing more is answered: the popups are
  // closed by the program, not by the user.
  if (destroyed_ || deliveries.empty()) return;
  // An answer goes to the server, so the other machines do not ring again.
  for (const Delivery& delivery : deliveries) {
    if (delivery.kind == Delivery::kAnswered && sync_) {
      sync_->LocalChange();
      break;
    }
  }
  services_.block->AddDeliveries(std::move(deliveries));
  // Written at once when the table is free; otherwise the next pass writes it.
  WritePendingDeliveries(services_.block, services_.busy_flag, services_.table_path, services_.fs);
}

bool TrayWindow::StoreSnooze(const std::string& line, const std::string& message, int seconds,
                             const Alarm* alarm) {
  // The notification's Snooze repeats the last choice: written at once, so a
  // crash later does not lose it.
  if (services_.settings->SnoozeSeconds.exchange(seconds) != seconds &&
      !services_.ini_path.empty()) {
    static_cast<void>(SaveSettings(services_.ini_path, *services_.settings));
  }
  Snooze snooze{SnoozeDue(services_.clock->Now(), seconds, services_.clock->Moment()),
                UnmarkSnoozed(line), message};
  std::string reason;
  if (!AddSnooze(snooze_path_, snooze, &reason, services_.fs)) {
    // The alarm is not lost: it comes back at once rather than never.
    show_message(tr("The snooze could not be stored (%1).").arg(QString::fromStdString(reason)));
    OpenPopup(line, message, alarm);
    return false;
  }
  if (!next_snooze_ || EarlierThan(snooze.due, *next_snooze_)) next_snooze_ = snooze.due;
  snooze_timer_.start();
  return true;
}

void TrayWindow::CheckSnoozes() {
  if (destroyed_ || services_.clock == nullptr) return;
  SnoozeKeeper::Due due = snoozes_.TakeDue(services_.clock->Now());
  for (const Alarm& alarm : due.now) ShowAlarm(alarm.line, alarm.message);
  if (!due.missed.empty()) services_.block->AddMissed(std::move(due.missed));
  ShowTrouble();
  next_snooze_ = snoozes_.NextDue();
  if (next_snooze_) {
    snooze_timer_.start();
  } else {
    snooze_timer_.stop();
  }
}

void TrayWindow::AwaySummary() {
  std::optional<std::vector<Alarm>> missed = services_.block->TakeSummary();
  if (!missed) return;
  for (const Alarm& alarm : *missed) snoozes_.Shown(alarm);
  // The window frees itself when it is closed, as the popups do. Its
  // reminders are delivered when it opens and answered together when it
  // is closed.
  auto* window = new AwayWindow(*missed, services_.settings, services_.sound);
  std::vector<Alarm> recorded;
  for (const Alarm& alarm : *missed) {
    if (!alarm.snoozed) recorded.push_back(alarm);
  }
  connect(window, &QDialog::finished, this, [this, recorded] {
    std::vector<Delivery> answered;
    for (const Alarm& alarm : recorded) {
      answered.push_back(DeliveryOf(alarm, Delivery::kAnswered, services_.clock->Now()));
    }
    Record(std::move(answered));
  });
  window->Open();
  std::vector<Delivery> shown;
  for (const Alarm& alarm : recorded) {
    shown.push_back(DeliveryOf(alarm, Delivery::kShown, services_.clock->Now()));
  }
  Record(std::move(shown));
  if (notifier_) notifier_->NotifySummary(window, *missed);
}

void TrayWindow::DestroyWindow() {
  if (destroyed_) return;
  destroyed_ = true;
  QuitHelp();
  if (tray_icon_ != nullptr) {
    tray_icon_->hide();
    delete tray_icon_;
    tray_icon_ = nullptr;
  }
  // A sync waiting for the server stops at once; one writing the table
  // finishes that step first. Whatever it did not finish waits for the
  // next run.
  if (sync_) sync_->Stop();
  // Stop wakes the thread's sleep at once; joining waits at most for the
  // table operation in progress. What was shown and answered and is not in
  // the table yet is written now; alarms queued and never shown were never
  // recorded, so they fire at the next start. A delivery that cannot be
  // written (the table tool holds the table) only shows its alarm again then.
  if (scheduler_) scheduler_->Stop();
  WritePendingDeliveries(services_.block, services_.busy_flag, services_.table_path, services_.fs);
  if (!services_.ini_path.empty()) last_pass_writer_.Flush(services_.block->LastPass());
  snooze_timer_.stop();
  repeat_timer_.stop();
  tray_watch_.stop();
  if (open_about_) open_about_->done(1);
  // Collected first: deleting a popup deletes its menu, another top-level
  // widget of the list.
  std::vector<QPointer<AlarmPopup>> popups;
  std::vector<QPointer<AwayWindow>> aways;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* popup = qobject_cast<AlarmPopup*>(widget)) popups.emplace_back(popup);
    if (auto* away = qobject_cast<AwayWindow*>(widget)) aways.emplace_back(away);
  }
  for (const QPointer<AlarmPopup>& popup : popups) delete popup.data();
  for (const QPointer<AwayWindow>& away : aways) delete away.data();
  QCoreApplication::exit(0);
}

}  // namespace mindwick
