#include "app/tray_window.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <cerrno>
#include <chrono>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "app/alarm_popup.h"
#include "app/away_window.h"
#include "app/help_window.h"
#include "app/reminder_app.h"
#include "app/sync_runner.h"
#include "app/tray_menu_ids.h"
#include "reminders/command_ids.h"
#include "reminders/last_pass.h"
#include "reminders/reminder_edit.h"
#include "reminders/reminder_entry.h"
#include "reminders/scheduler_thread.h"
#include "reminders/snooze_store.h"
#include "table/table_file.h"
#include "tests/qt_test_app.h"
#include "tests/reminder_table_fixture.h"
#include "tests/support/fault_file_system.h"
#include "tests/ui_test_support.h"

namespace mindwick {
namespace {

QImage IconImage(const QIcon& icon) { return icon.pixmap(QSize(22, 22), 1.0).toImage(); }

std::vector<AlarmPopup*> OpenPopups() {
  std::vector<AlarmPopup*> popups;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* popup = qobject_cast<AlarmPopup*>(widget); popup && popup->isVisible()) {
      popups.push_back(popup);
    }
  }
  return popups;
}

class TrayWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureTestApp();
    // The end of a window asks the application to quit; with no main loop
    // running that request stays and ends every later dialog's loop at
    // once. A main loop started and ended here clears it, so the cases
    // also run one after another in one process.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    ASSERT_TRUE(dir_.isValid());
    table_path_ = dir_.filePath("mindwick.db").toStdString();
    ASSERT_TRUE(PrepareTable(table_path_));
    Restart();
  }

  void TearDown() override {
    tray_.reset();
    for (AlarmPopup* popup : OpenPopups()) delete popup;
  }

  // A new window over the same files, as a restart makes it (and SetUp).
  void Restart(FileSystem* fs = FileSystem::Default()) {
    tray_.reset();
    TrayWindow::Services services;
    services.settings = &settings_;
    services.busy_flag = &flag_;
    services.block = &block_;
    services.sound = &sound_;
    services.table_path = table_path_;
    services.clock = &clock_;
    services.ini_path = IniPath();
    services.start_scheduler = false;
    services.fs = fs;
    tray_ = std::make_unique<TrayWindow>(services);
    tray_->show_message = [this](const QString& text) { messages_.push_back(text); };
    tray_->confirm_exit = [this] {
      ++questions_;
      return answer_yes_;
    };
    tray_->Init();
  }
  void AddSnoozeDue(const char* due, const std::string& message) {
    std::string reason;
    ASSERT_TRUE(AddSnooze(SnoozeTablePath(table_path_),
                          Snooze{*ParseLocalTimeText(due), "Fri  Jul 3, 2026 9:00 AM", message},
                          &reason))
        << reason;
  }

  std::string IniPath() const { return dir_.filePath("mindwick.ini").toStdString(); }
  std::string IniText() const {
    QFile file(dir_.filePath("mindwick.ini"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
  }

  QTemporaryDir dir_;
  std::string table_path_;
  FixedClock clock_{At(2026, 7, 3, 9, 0)};
  Settings settings_;
  TableBusyFlag flag_;
  SchedulerBlock block_;
  FakeSoundPlayer sound_;
  std::unique_ptr<TrayWindow> tray_;
  std::vector<QString> messages_;
  int questions_ = 0;
  bool answer_yes_ = false;
};

TEST_F(TrayWindowTest, TrayIconTipAndMenu) {
  EXPECT_EQ(tray_->windowTitle(), QStringLiteral("systray"));
  EXPECT_FALSE(tray_->isVisible());
  QSystemTrayIcon* icon = tray_->TrayIcon();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->toolTip(), QStringLiteral("Mindwick - right click for menu"));
  EXPECT_EQ(IconImage(icon->icon()), IconImage(LoadAppIcon(kIconNormal)));
  EXPECT_NE(IconImage(LoadAppIcon(kIconNormal)), IconImage(LoadAppIcon(kIconScan)));
  ASSERT_EQ(icon->contextMenu(), tray_->TrayMenu());
  EXPECT_EQ(tray_->TrayMenu()->title(), QStringLiteral("&File"));
  const QList<QAction*> actions = tray_->TrayMenu()->actions();
  ASSERT_EQ(actions.size(), 6);
  EXPECT_EQ(actions[0]->text(), QStringLiteral("&Edit reminders"));
  EXPECT_EQ(actions[1]->text(), QStringLiteral("&About Mindwick..."));
  EXPECT_EQ(actions[2]->text(), QString::fromUtf8("&Import\u2026"));
  EXPECT_EQ(actions[3]->text(), QString::fromUtf8("Ex&port\u2026"));
  EXPECT_EQ(actions[4]->text(), QStringLiteral("&Sync now"));
  EXPECT_EQ(actions[5]->text(), QStringLiteral("E&xit"));
  EXPECT_EQ(actions[0]->data().toInt(), ID_EDIT_REMINDERS);
  EXPECT_EQ(actions[1]->data().toInt(), ID_ABOUT);
  EXPECT_EQ(actions[2]->data().toInt(), ID_IMPORT);
  EXPECT_EQ(actions[3]->data().toInt(), ID_EXPORT);
  EXPECT_EQ(actions[4]->data().toInt(), ID_SYNC_NOW);
  EXPECT_EQ(actions[5]->data().toInt(), ID_EXIT);
  // Without a calendar server account there is nothing to sync.
  EXPECT_FALSE(actions[4]->isVisible());
  for (const DialogContext::Command& command : tray_->MakeDialogContext().commands) {
    EXPECT_NE(command.id, ID_SYNC_NOW);
  }
  ASSERT_TRUE(tray_->MakeDialogContext().sync_state);
  EXPECT_TRUE(tray_->MakeDialogContext().sync_state().isEmpty());
  EXPECT_EQ(tray_->TrayMenu()->defaultAction(), nullptr);
}

TEST_F(TrayWindowTest, ScanTicksAlternateTheIconInPairs) {
  for (int i = 0; i < 4; ++i) {
    tray_->Sink()->Post(ID_SCAN_TICK);
    QCoreApplication::processEvents();
    const bool scan = i % 2 == 0;
    EXPECT_EQ(tray_->ShowsScanIcon(), scan) << i;
    EXPECT_EQ(IconImage(tray_->TrayIcon()->icon()),
              IconImage(LoadAppIcon(scan ? kIconScan : kIconNormal)))
        << i;
    EXPECT_EQ(tray_->BlinkCounter(), i + 1);
  }
}

TEST_F(TrayWindowTest, PostsFromAnotherThreadArriveInOrderWithoutWaiting) {
  std::thread poster([this] {
    for (int i = 0; i < 200; ++i) tray_->Sink()->Post(ID_SCAN_TICK);
  });
  poster.join();  // the posts never wait for the UI thread
  EXPECT_EQ(tray_->BlinkCounter(), 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(tray_->BlinkCounter(), 200);
  EXPECT_FALSE(tray_->ShowsScanIcon());
}

TEST_F(TrayWindowTest, EachAlarmOpensItsOwnPopup) {
  block_.PushAlarm({"Mon  Jul 3, 2000 9:00 AM", "Standup"});
  block_.PushAlarm({"Mon  Jul 3, 2000 9:00 AM", "Call home"});
  tray_->Sink()->Post(ID_ALARM_DUE);
  tray_->Sink()->Post(ID_ALARM_DUE);
  tray_->Sink()->Post(ID_ALARM_DUE);  // nothing left: no popup
  QCoreApplication::processEvents();
  std::vector<AlarmPopup*> popups = OpenPopups();
  ASSERT_EQ(popups.size(), 2u);
  std::set<QString> messages;
  for (AlarmPopup* popup : popups) {
    EXPECT_EQ(popup->AlarmLine(), QStringLiteral("Mon  Jul 3, 2000 9:00 AM"));
    messages.insert(popup->AlarmMessage());
  }
  EXPECT_EQ(messages, (std::set<QString>{"Standup", "Call home"}));
  EXPECT_EQ(sound_.calls, (std::vector<std::string>{"event:bell", "event:bell"}));
}

// A warning ahead goes when a nearer warning or the alarm itself of the same
// occurrence opens; a warning of another reminder stays.
TEST_F(TrayWindowTest, AWarningAheadClosesWhenANewerAlarmOfItsOccurrenceOpens) {
  const auto alarm = [](const char* uid, const char* message, int minutes_before) {
    Alarm a;
    a.line = minutes_before == 0 ? "Fri  Jul 3, 2026 9:00 AM"
                                 : "In " + std::to_string(minutes_before) + " minutes";
    a.message = message;
    a.uid = uid;
    a.record = 0;
    a.occurrence = At(2026, 7, 3, 9, 0);
    a.warning = minutes_before > 0;
    a.due_at = a.warning ? At(2026, 7, 3, 8, 60 - minutes_before) : a.occurrence;
    return a;
  };
  const auto shown = [&](std::initializer_list<Alarm> alarms) {
    for (const Alarm& a : alarms) {
      block_.PushAlarm(a);
      tray_->Sink()->Post(ID_ALARM_DUE);
    }
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::set<std::string> out;
    for (AlarmPopup* popup : OpenPopups()) {
      out.insert((popup->AlarmLine() + " | " + popup->AlarmMessage()).toStdString());
    }
    return out;
  };
  EXPECT_EQ(shown({alarm("a@mindwick", "Dentist", 15), alarm("b@mindwick", "Train", 15)}),
            (std::set<std::string>{"In 15 minutes | Dentist", "In 15 minutes | Train"}));
  EXPECT_EQ(shown({alarm("a@mindwick", "Dentist", 1)}),
            (std::set<std::string>{"In 1 minutes | Dentist", "In 15 minutes | Train"}));
  EXPECT_EQ(shown({alarm("a@mindwick", "Dentist", 0)}),
            (std::set<std::string>{"Fri  Jul 3, 2026 9:00 AM | Dentist", "In 15 minutes | Train"}));
}

// A reminder's alarm is recorded as delivered when its popup opens and as
// answered when the user closes it; a popup closed by the end of the
// program is not answered, and the next start's pass brings it back.
TEST_F(TrayWindowTest, AnAlarmIsDeliveredWhenShownAndAnsweredWhenClosed) {
  {
    TableFile table(table_path_);
    ReminderRow row;
    row.frequency = EveryDay;
    row.hour = 9;
    row.SetMessage("Pills");
    ASSERT_EQ(AddReminder(&table, row, At(2026, 7, 1, 8, 0)), 0);
  }
  struct NoSleep : Sleeper {
    void Sleep(int) override {}
    void Wake() override {}
  } sleeper;
  struct NoSink : CommandSink {
    void Post(int) override {}
  } sink;
  block_.running = 1;
  SchedulerThread scheduler(&block_, &flag_, &settings_, table_path_, &clock_, &sleeper,
                            tray_->Sink());
  const auto pass = [&] {
    scheduler.RunPass();
    QCoreApplication::processEvents();
  };
  pass();
  ASSERT_EQ(OpenPopups().size(), 1u);
  ReminderRecord rec = ReadRecords(table_path_).at(0);
  ASSERT_TRUE(rec.delivered.has_value()) << "delivered as it opened";
  EXPECT_EQ(FormatLocalTime(*rec.delivered), "2026-07-03 09:00:00");
  EXPECT_EQ(rec.row.last_day_done, 3);
  EXPECT_FALSE(rec.answered.has_value());
  OpenPopups()[0]->close();
  QCoreApplication::processEvents();
  rec = ReadRecords(table_path_).at(0);
  ASSERT_TRUE(rec.answered.has_value());
  EXPECT_EQ(FormatLocalTime(*rec.answered), "2026-07-03 09:00:00");

  // The next day's alarm, on screen when the program ends.
  clock_.Set(At(2026, 7, 4, 9, 30));
  pass();
  ASSERT_EQ(OpenPopups().size(), 1u);
  scheduler.Stop();
  tray_->DestroyWindow();
  rec = ReadRecords(table_path_).at(0);
  EXPECT_EQ(FormatLocalTime(*rec.delivered), "2026-07-04 09:00:00");
  EXPECT_EQ(FormatLocalTime(*rec.answered), "2026-07-03 09:00:00") << "not answered";

  // At the next start it comes back, once.
  SchedulerBlock next;
  next.running = 1;
  SchedulerThread restarted(&next, &flag_, &settings_, table_path_, &clock_, &sleeper, &sink);
  clock_.Set(At(2026, 7, 4, 10, 0));
  restarted.RunPass();
  const std::optional<Alarm> back = next.TakeAlarm();
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->line, "Sat  Jul 4, 2026 9:00 AM");
  restarted.RunPass();
  EXPECT_FALSE(next.TakeAlarm().has_value());
}

TEST_F(TrayWindowTest, TroubleShowsInTheIconAndTipUntilAPassWorksAgain) {
  const QImage trouble = IconImage(LoadAppIcon(kIconTrouble));
  EXPECT_NE(trouble, IconImage(LoadAppIcon(kIconNormal)));
  EXPECT_NE(trouble, IconImage(LoadAppIcon(kIconScan)));
  const std::string why = "Mindwick cannot read mindwick.db: Permission denied";
  block_.SetTrouble(why);
  tray_->OnCommand(ID_SCAN_TICK);  // the pass begins: the scan icon
  tray_->OnCommand(ID_SCAN_TICK);  // it has ended: the trouble icon rests
  EXPECT_EQ(tray_->TrayIcon()->toolTip(), QString::fromStdString(why));
  EXPECT_EQ(IconImage(tray_->TrayIcon()->icon()), trouble);
  tray_->OnCommand(ID_SCAN_TICK);
  EXPECT_EQ(IconImage(tray_->TrayIcon()->icon()), IconImage(LoadAppIcon(kIconScan)));
  block_.SetTrouble("");  // the next pass worked
  tray_->OnCommand(ID_SCAN_TICK);
  EXPECT_EQ(tray_->TrayIcon()->toolTip(), QStringLiteral("Mindwick - right click for menu"));
  EXPECT_EQ(IconImage(tray_->TrayIcon()->icon()), IconImage(LoadAppIcon(kIconNormal)));
}

TEST_F(TrayWindowTest, ASummaryOfMissedAlarmsOpensOneWindowWithOneSound) {
  std::vector<Alarm> missed;
  for (const char* message : {"Party", "Pills", "Rent", "Call mum"}) {
    Alarm alarm("Missed: Sat  Dec 12, 2026 10:00 AM", message);
    alarm.missed = true;
    alarm.when = "Sat  Dec 12, 2026 10:00 AM";
    missed.push_back(alarm);
  }
  block_.PushSummary(missed);
  tray_->Sink()->Post(ID_AWAY_SUMMARY);
  tray_->Sink()->Post(ID_AWAY_SUMMARY);  // nothing left: no second window
  QCoreApplication::processEvents();
  EXPECT_TRUE(OpenPopups().empty());
  std::vector<AwayWindow*> windows;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* w = qobject_cast<AwayWindow*>(widget); w && w->isVisible()) windows.push_back(w);
  }
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows[0]->windowTitle(), QStringLiteral("Mindwick!"));
  QTreeWidget* list = windows[0]->List();
  ASSERT_EQ(list->topLevelItemCount(), 4);
  EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("Sat  Dec 12, 2026 10:00 AM"));
  EXPECT_EQ(list->topLevelItem(3)->text(1), QStringLiteral("Call mum"));
  EXPECT_EQ(sound_.calls, (std::vector<std::string>{"event:bell"}));
  QPointer<AwayWindow> window = windows[0];
  answer_yes_ = true;
  tray_->OnCommand(ID_EXIT);
  EXPECT_TRUE(window.isNull()) << "closed at the end like the popups";
}

TEST_F(TrayWindowTest, TheLastPassIsWrittenAtMostOnceAMinuteAndAtTheEnd) {
  block_.SetLastPass(*ParseLocalTimeText("2026-12-14 08:00:00"));
  tray_->OnCommand(ID_SCAN_TICK);
  EXPECT_NE(IniText().find("LastPass=2026-12-14 08:00:00"), std::string::npos) << IniText();
  block_.SetLastPass(*ParseLocalTimeText("2026-12-14 08:00:59"));
  tray_->OnCommand(ID_SCAN_TICK);
  EXPECT_NE(IniText().find("LastPass=2026-12-14 08:00:00"), std::string::npos) << "too soon";
  block_.SetLastPass(*ParseLocalTimeText("2026-12-14 08:01:00"));
  tray_->OnCommand(ID_SCAN_TICK);
  EXPECT_NE(IniText().find("LastPass=2026-12-14 08:01:00"), std::string::npos);
  block_.SetLastPass(*ParseLocalTimeText("2026-12-14 08:01:30"));
  tray_->DestroyWindow();
  EXPECT_NE(IniText().find("LastPass=2026-12-14 08:01:30"), std::string::npos);
  EXPECT_EQ(FormatLocalTime(*LoadLastPass(IniPath())), "2026-12-14 08:01:30");
}

TEST_F(TrayWindowTest, EditRemindersWhileTheTableIsBusyShowsTheMessage) {
  ASSERT_EQ(flag_.RequestTable(kRequestTake), kGranted);  // a scheduler pass
  tray_->OnCommand(ID_EDIT_REMINDERS);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0],
            QStringLiteral("Sorry, the database is currently in use!\nPlease try again in a few "
                           "seconds"));
  EXPECT_EQ(tray_->OpenListDialog(), nullptr);
  flag_.RequestTable(kRequestRelease);

  // Once the pass has released the table, the list opens and holds it.
  bool checked = false;
  QTimer::singleShot(0, [&] {
    QDialog* list = tray_->OpenListDialog();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(flag_.RequestTable(kRequestTake), kRefused);
    // A second Edit (menu or double click) brings the same dialog forward.
    tray_->OnCommand(ID_EDIT_REMINDERS);
    EXPECT_EQ(tray_->OpenListDialog(), list);
    // Exit refuses while the list is open, without asking.
    tray_->OnCommand(ID_EXIT);
    EXPECT_EQ(questions_, 0);
    EXPECT_FALSE(tray_->Destroyed());
    checked = true;
    list->done(1);
  });
  tray_->OnCommand(ID_EDIT_REMINDERS);
  EXPECT_TRUE(checked);
  ASSERT_EQ(messages_.size(), 2u);
  EXPECT_EQ(messages_[1], QStringLiteral("Please close the edit dialog first."));
  EXPECT_EQ(tray_->OpenListDialog(), nullptr);
  EXPECT_EQ(flag_.RequestTable(kRequestTake), kGranted);  // released
}

// A scheduler pass holds the table for milliseconds: the list waits for it
// instead of sending the user away.
TEST_F(TrayWindowTest, EditRemindersWaitsForAShortPass) {
  ASSERT_EQ(flag_.RequestTable(kRequestTake), kGranted);
  std::thread pass([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    flag_.RequestTable(kRequestRelease);
  });
  bool opened = false;
  QTimer::singleShot(0, [&] {
    QDialog* list = tray_->OpenListDialog();
    ASSERT_NE(list, nullptr);
    opened = true;
    list->done(1);
  });
  tray_->OnCommand(ID_EDIT_REMINDERS);
  pass.join();
  EXPECT_TRUE(opened);
  EXPECT_TRUE(messages_.empty());
}

TEST_F(TrayWindowTest, ImportAndExportAreRefusedWhileTheListIsOpen) {
  int chosen = 0;
  tray_->Calendar()->choose_file = [&](bool) {
    ++chosen;
    return QString();
  };
  bool checked = false;
  QTimer::singleShot(0, [&] {
    QDialog* list = tray_->OpenListDialog();
    ASSERT_NE(list, nullptr);
    tray_->OnCommand(ID_IMPORT);
    tray_->OnCommand(ID_EXPORT);
    checked = true;
    list->done(1);
  });
  tray_->OnCommand(ID_EDIT_REMINDERS);
  EXPECT_TRUE(checked);
  EXPECT_EQ(chosen, 0);
  const QString close_list = QStringLiteral("Close the reminder list first.");
  EXPECT_EQ(messages_, (std::vector<QString>{close_list, close_list}));
  // Without the list, a cancelled chooser shows nothing and frees the table.
  tray_->OnCommand(ID_IMPORT);
  EXPECT_EQ(chosen, 1);
  EXPECT_EQ(messages_.size(), 2u);
  EXPECT_EQ(flag_.RequestTable(kRequestTake), kGranted);
}

TEST_F(TrayWindowTest, ExportAndImportThroughTheMenuReport) {
  {
    TableFile table(table_path_);
    for (const char* message : {"Pills", "Walk"}) {
      const BuiltReminder built =
          BuildReminderRow({message, EveryDay, std::nullopt, "", "", "08:00"});
      ASSERT_EQ(AddReminder(&table, built.row, SystemClock().Now()), 0);
    }
  }
  QString chosen_path;
  bool table_held = false;
  tray_->Calendar()->choose_file = [&](bool) {
    table_held = flag_.RequestTable(kRequestTake) == kRefused;
    return chosen_path;
  };
  std::vector<QString> results;
  tray_->Calendar()->show_result = [&](const QString& title, const QString& text, const QString&) {
    results.push_back(title + ": " + text);
  };

  chosen_path = dir_.filePath("out.ics");
  tray_->OnCommand(ID_EXPORT);
  EXPECT_TRUE(table_held);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], QStringLiteral("Export: 2 reminders exported to out.ics."));
  QFile exported(chosen_path);
  ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
  EXPECT_EQ(exported.readAll().count("BEGIN:VEVENT"), 2);

  chosen_path = dir_.filePath("in.ics");
  QFile in(chosen_path);
  ASSERT_TRUE(in.open(QIODevice::WriteOnly));
  in.write(
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
      "BEGIN:VEVENT\r\nUID:a@x\r\nDTSTART:20300102T090000\r\nSUMMARY:Dentist\r\n"
      "END:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:b@x\r\nDTSTART:20300102T090000\r\n"
      "RRULE:FREQ=HOURLY;INTERVAL=2\r\nSUMMARY:Backup\r\nEND:VEVENT\r\n"
      "END:VCALENDAR\r\n");
  in.close();
  tray_->OnCommand(ID_IMPORT);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[1], QStringLiteral("Import: 1 reminder added from in.ics.\n\nSkipped:\n"
                                       "\"Backup\": every 2 hours is not a Mindwick recurrence"));
  EXPECT_EQ(TableFile(table_path_).RecordCount(), 3);
  EXPECT_EQ(flag_.RequestTable(kRequestTake), kGranted);  // released
}

TEST_F(TrayWindowTest, DoubleClickPostsEditReminders) {
  emit tray_->TrayIcon()->activated(QSystemTrayIcon::Trigger);  // a single click: nothing
  QCoreApplication::processEvents();
  EXPECT_EQ(tray_->OpenListDialog(), nullptr);

  bool opened = false;
  emit tray_->TrayIcon()->activated(QSystemTrayIcon::DoubleClick);
  // Queued after the posted command, so it runs inside the list's own loop.
  QTimer::singleShot(0, [&] {
    opened = tray_->OpenListDialog() != nullptr;
    if (opened) tray_->OpenListDialog()->done(1);
  });
  QCoreApplication::processEvents();
  EXPECT_TRUE(opened);
  EXPECT_EQ(tray_->OpenListDialog(), nullptr);
}

TEST_F(TrayWindowTest, AboutOpensOnceAndExitWithItOpenEndsBoth) {
  answer_yes_ = true;
  block_.PushAlarm({"line", "still open at exit"});
  tray_->OnCommand(ID_ALARM_DUE);
  QPointer<AlarmPopup> popup = OpenPopups().at(0);
  bool checked = false;
  QTimer::singleShot(0, [&] {
    AboutDialog* about = tray_->OpenAboutDialog();
    ASSERT_NE(about, nullptr);
    tray_->OnCommand(ID_ABOUT);  // brings the same box forward
    EXPECT_EQ(tray_->OpenAboutDialog(), about);
    // Exit through the menu, as the user picks it while the box is open.
    tray_->TrayMenu()->actions().back()->trigger();
    checked = true;
  });
  tray_->OnCommand(ID_ABOUT);  // returns when Exit has ended the box
  EXPECT_TRUE(checked);
  EXPECT_EQ(questions_, 1);
  EXPECT_TRUE(tray_->Destroyed());
  EXPECT_EQ(tray_->OpenAboutDialog(), nullptr);
  EXPECT_EQ(tray_->TrayIcon(), nullptr);
  EXPECT_TRUE(popup.isNull());
  // Commands after the end are ignored.
  tray_->OnCommand(ID_ABOUT);
  EXPECT_EQ(tray_->OpenAboutDialog(), nullptr);
}

TEST_F(TrayWindowTest, NoLeavesEverythingButTheHelpWindow) {
  tray_->ShowHelp(kHelpOptions);
  ASSERT_TRUE(tray_->Help()->isVisible());
  answer_yes_ = false;
  tray_->OnCommand(ID_EXIT);
  EXPECT_EQ(questions_, 1);
  EXPECT_FALSE(tray_->Destroyed());
  EXPECT_NE(tray_->TrayIcon(), nullptr);
  EXPECT_FALSE(tray_->Help()->isVisible());
}

// An account set in the options: Sync now shows, and the last sync's line
// goes under the tip and into the list's context; a sync that kept
// conflict copies is told once, here in a message window (notifications
// are off).
TEST_F(TrayWindowTest, AnAccountBringsSyncNowTheSyncLineAndTheConflictNotice) {
  settings_.Notify = 0;
  settings_.SyncUrl = "ftp://dav.example.org/";  // fails at once, without the network
  // As the calendar server dialog tells it, through the options.
  const DialogContext before = tray_->MakeDialogContext();
  ASSERT_TRUE(before.account_changed);
  before.account_changed();
  QAction* sync_now = nullptr;
  for (QAction* action : tray_->TrayMenu()->actions()) {
    if (action->data().toInt() == ID_SYNC_NOW) sync_now = action;
  }
  ASSERT_NE(sync_now, nullptr);
  EXPECT_TRUE(sync_now->isVisible());
  tray_->OnCommand(ID_SYNC_NOW);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !tray_->Sync()->StateLine().isEmpty(); }, 20000));
  const QString tip = tray_->TrayIcon()->toolTip();
  EXPECT_TRUE(tip.startsWith(QStringLiteral("Mindwick - right click for menu\nSync failed at ")))
      << tip.toStdString();
  EXPECT_TRUE(tip.contains("is no http or https address")) << tip.toStdString();
  const DialogContext context = tray_->MakeDialogContext();
  ASSERT_TRUE(context.sync_state);
  EXPECT_EQ(context.sync_state(), tray_->Sync()->StateLine());

  std::vector<QString> notices;
  tray_->show_notice = [&notices](const QString& text) { notices.push_back(text); };
  emit tray_->Sync()->ConflictsKept(2);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_TRUE(notices[0].startsWith("2 reminders were changed here and on the calendar server"))
      << notices[0].toStdString();

  settings_.SyncUrl.clear();
  tray_->AccountChanged();
  EXPECT_FALSE(sync_now->isVisible());
  EXPECT_EQ(tray_->TrayIcon()->toolTip(), QStringLiteral("Mindwick - right click for menu"));
}

TEST_F(TrayWindowTest, DialogContextCarriesSettingsTableAndHelp) {
  DialogContext context = tray_->MakeDialogContext();
  EXPECT_EQ(context.settings, &settings_);
  EXPECT_EQ(context.table_path, table_path_);
  EXPECT_EQ(context.ini_path, IniPath());
  ASSERT_TRUE(context.show_help);
  context.show_help(kHelpEdit);
  EXPECT_TRUE(tray_->Help()->isVisible());
  tray_->Help()->Quit();
}

// A tray window with its own scheduler (sleeping 300 s between passes) on a
// fresh reminder table. Start reads the table through fs when given and
// returns once the first pass has ticked its pair of ticks or five seconds
// have passed.
struct TrayWithScheduler {
  void Start(FileSystem* fs = nullptr) {
    EnsureTestApp();
    ASSERT_TRUE(PrepareTable(table));
    settings.SleepInterval = 300;
    TrayWindow::Services services;
    services.settings = &settings;
    services.busy_flag = &flag;
    services.block = &block;
    services.sound = &sound;
    services.clock = &clock;
    services.table_path = table;
    if (fs != nullptr) services.fs = fs;
    tray = std::make_unique<TrayWindow>(services);
    tray->Init();
    for (int i = 0; i < 500 && tray->BlinkCounter() < 2; ++i) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  QTemporaryDir dir;
  const std::string table = dir.filePath("mindwick.db").toStdString();
  Settings settings;
  TableBusyFlag flag;
  SchedulerBlock block;
  FakeSoundPlayer sound;
  SystemClock clock;
  std::unique_ptr<TrayWindow> tray;
};

// An unreadable table at start, through the file system's fault seam: the
// first pass shows the trouble icon, and the tip says what and why.
TEST(TrayWindowSchedulerTest, AnUnreadableTableAtStartShowsTheTroubleState) {
  testing::FaultFileSystem fs;
  fs.FailAt(testing::FsOp::kOpen, 0, -1, EACCES);
  fs.FailAt(testing::FsOp::kOpenReadOnly, 0, -1, EACCES);
  TrayWithScheduler started;
  ASSERT_NO_FATAL_FAILURE(started.Start(&fs));
  TrayWindow& tray = *started.tray;
  ASSERT_EQ(tray.BlinkCounter(), 2);
  const QString why = QStringLiteral("Mindwick cannot read mindwick.db: Permission denied");
  EXPECT_EQ(tray.TroubleText(), why);
  EXPECT_EQ(tray.TrayIcon()->toolTip(), why);
  EXPECT_EQ(IconImage(tray.TrayIcon()->icon()), IconImage(LoadAppIcon(kIconTrouble)));
  tray.DestroyWindow();
}

TEST(TrayWindowSchedulerTest, DestroyStopsTheRunningScheduler) {
  TrayWithScheduler started;
  ASSERT_NO_FATAL_FAILURE(started.Start());
  // The first pass ticks at once; its pair of ticks came.
  EXPECT_EQ(started.tray->BlinkCounter(), 2);
  EXPECT_EQ(started.block.running.load(), 1);
  started.tray->DestroyWindow();  // wakes the 300 s sleep and joins
  EXPECT_EQ(started.block.running.load(), 0);
  EXPECT_FALSE(started.flag.IsTaken());
}

TEST_F(TrayWindowTest, ASnoozedAlarmComesBackMarkedAndOutlivesTheWindow) {
  settings_.Notify = 0;  // no bus traffic from a unit test
  tray_->ShowAlarm("Fri  Jul 3, 2026 9:00 AM", "Standup");
  std::vector<AlarmPopup*> popups = OpenPopups();
  ASSERT_EQ(popups.size(), 1u);
  popups[0]->SnoozeFor(kSnooze5Minutes);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(OpenPopups().empty());
  EXPECT_EQ(settings_.SnoozeSeconds.load(), kSnooze5Minutes);  // the notification's next Snooze
  // Written when chosen, not only at exit: a crash keeps the choice.
  EXPECT_NE(IniText().find("SnoozeSeconds=300"), std::string::npos) << IniText();
  ASSERT_TRUE(tray_->NextSnooze());
  EXPECT_EQ(FormatSnoozeDue(*tray_->NextSnooze()), "2026-07-03 09:05:17");

  clock_.Set(At(2026, 7, 3, 9, 4));
  tray_->CheckSnoozes();
  EXPECT_TRUE(OpenPopups().empty());

  // A new window (a restart) after the due time brings the alarm back at Init.
  clock_.Set(At(2026, 7, 3, 9, 30));
  Restart();
  popups = OpenPopups();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0]->AlarmLine(), "(snoozed) Fri  Jul 3, 2026 9:00 AM");
  EXPECT_EQ(popups[0]->AlarmMessage(), "Standup");
  EXPECT_FALSE(tray_->NextSnooze());

  // Snoozed again, it is stored under its own line, and marked once only.
  popups[0]->SnoozeFor(kSnooze1Hour);
  std::vector<Snooze> stored = ListSnoozes(SnoozeTablePath(table_path_));
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].line, "Fri  Jul 3, 2026 9:00 AM");
  EXPECT_EQ(FormatSnoozeDue(stored[0].due), "2026-07-03 10:30:17");
}

TEST_F(TrayWindowTest, ASnoozeThatCannotBeStoredComesBackAtOnce) {
  settings_.Notify = 0;
  // A directory under the snooze table's name: nothing can be stored there.
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(SnoozeTablePath(table_path_))));
  tray_->ShowAlarm("line", "Standup");
  OpenPopups()[0]->SnoozeFor(kSnooze5Minutes);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_[0].startsWith("The snooze could not be stored"))
      << messages_[0].toStdString();
  std::vector<AlarmPopup*> popups = OpenPopups();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0]->AlarmMessage(), "Standup");
}

// A snooze that fell due on an earlier day is not shown at Init: it goes to
// the scheduler's pass as missed, and leaves its table when it is shown.
TEST_F(TrayWindowTest, ASnoozeMissedOnAnEarlierDayGoesToThePass) {
  settings_.Notify = 0;
  AddSnoozeDue("2026-07-02 18:00:00", "Yesterday's tea");
  AddSnoozeDue("2026-07-03 08:30:00", "This morning");
  Restart();
  std::vector<AlarmPopup*> popups = OpenPopups();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0]->AlarmMessage(), "This morning");
  std::vector<Alarm> missed = block_.TakeMissed();
  ASSERT_EQ(missed.size(), 1u);
  EXPECT_EQ(missed[0].line, "Missed: (snoozed) Fri  Jul 3, 2026 9:00 AM");
  EXPECT_FALSE(tray_->NextSnooze());  // nothing left for the timer
  EXPECT_EQ(ListSnoozes(SnoozeTablePath(table_path_)).size(), 1u);

  // The pass hands it on as a popup: shown, its row goes.
  block_.PushAlarm(missed[0]);
  tray_->OnCommand(ID_ALARM_DUE);
  EXPECT_EQ(OpenPopups().size(), 2u);
  EXPECT_TRUE(ListSnoozes(SnoozeTablePath(table_path_)).empty());
}

// A snooze whose row cannot be deleted fires once, shows the trouble state,
// and is deleted quietly at a later scan tick.
TEST_F(TrayWindowTest, ASnoozeThatCannotBeDeletedFiresOnceAndShowsTheTrouble) {
  settings_.Notify = 0;
  AddSnoozeDue("2026-07-03 08:30:00", "Standup");
  testing::FaultFileSystem fs;
  fs.FailAt(testing::FsOp::kWrite, 0, -1, EROFS);
  Restart(&fs);
  ASSERT_EQ(OpenPopups().size(), 1u);
  const QString why =
      QStringLiteral("Mindwick cannot write mindwick-snooze.db: Read-only file system");
  EXPECT_EQ(tray_->TrayIcon()->toolTip(), why);
  EXPECT_EQ(IconImage(tray_->TrayIcon()->icon()), IconImage(LoadAppIcon(kIconTrouble)));
  clock_.Set(At(2026, 7, 3, 9, 1));
  for (int tick = 0; tick < 3; ++tick) {
    tray_->OnCommand(ID_SCAN_TICK);
    tray_->CheckSnoozes();
  }
  EXPECT_EQ(OpenPopups().size(), 1u);
  EXPECT_EQ(tray_->TrayIcon()->toolTip(), why);

  fs.Disarm();
  tray_->OnCommand(ID_SCAN_TICK);
  EXPECT_EQ(tray_->TrayIcon()->toolTip(), QStringLiteral("Mindwick - right click for menu"));
  EXPECT_TRUE(ListSnoozes(SnoozeTablePath(table_path_)).empty());
  tray_.reset();  // before the file system it uses
}

}  // namespace
}  // namespace mindwick
