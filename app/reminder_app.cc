#include "app/reminder_app.h"

#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "app/app_info.h"
#include "app/edit_channel.h"
#include "app/signal_pipe.h"
#include "app/sync_runner.h"
#include "app/tray_menu_ids.h"
#include "app/tray_window.h"
#include "platform/display_platform.h"
#include "platform/instance_guard.h"
#include "platform/local_time.h"
#include "platform/sound_player.h"
#include "reminders/last_pass.h"
#include "reminders/reminder_record.h"
#include "reminders/scheduler_thread.h"
#include "reminders/settings.h"
#include "reminders/table_busy_flag.h"
#include "table/table_file.h"
#include "ui/translations.h"

namespace mindwick {

CommandLine ParseCommandLine(int argc, char** argv) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
      line.action = CommandLine::kHelp;
      return line;
    }
    if (std::strcmp(arg, "--version") == 0) {
      line.action = CommandLine::kVersion;
      return line;
    }
    if (std::strcmp(arg, "--autostart") == 0) {
      const char* value = i + 1 < argc ? argv[i + 1] : "";
      if (std::strcmp(value, "on") != 0 && std::strcmp(value, "off") != 0) {
        line.action = CommandLine::kError;
        line.error = "--autostart takes on or off";
        return line;
      }
      line.action = CommandLine::kAutostart;
      line.autostart_on = std::strcmp(value, "on") == 0;
      return line;
    }
    if (std::strcmp(arg, "--data-dir") == 0) {
      line.options.use_data_dir = true;
    } else if (std::strcmp(arg, "--edit") == 0) {
      line.options.edit = true;
    } else if (std::strcmp(arg, "--quit") == 0) {
      line.options.quit = true;
    } else if (std::strcmp(arg, "--sync") == 0) {
      line.options.sync = true;
    } else if (std::strncmp(arg, "--", 2) == 0) {
      line.action = CommandLine::kError;
      line.error = std::string("unknown option ") + arg;
      return line;
    }
    // Anything else (Qt's own options such as -platform) goes to Qt.
  }
  return line;
}

const char* UsageText() {
  return "Usage: mindwick [--data-dir] [--edit | --quit | --sync]\n"
         "A reminder clock in the notification area.\n"
         "\n"
         "Mindwick keeps its reminders in mindwick.db and its settings in\n"
         "mindwick.ini, in the directory it is started from.\n"
         "\n"
         "  --data-dir          use the per-user data directory\n"
         "                      ($XDG_DATA_HOME/mindwick, by default\n"
         "                      ~/.local/share/mindwick), created when missing\n"
         "  --edit              open the reminder list: in the Mindwick that already\n"
         "                      runs (then this start ends with status 0), or in a\n"
         "                      new one\n"
         "  --quit              end the Mindwick that runs, as its Exit does (status 0;\n"
         "                      1 when none runs or it did not answer)\n"
         "  --sync              the Mindwick that runs syncs with its calendar server\n"
         "                      now (status 0; 1 when none runs, it has no account,\n"
         "                      or it did not answer)\n"
         "  --autostart on|off  start Mindwick (with --data-dir) at every login, or\n"
         "                      no longer; the entry is ~/.config/autostart/mindwick.desktop\n"
         "  --help              show this text\n"
         "  --version           show the version\n"
         "\n"
         "Only one Mindwick runs at a time; a second start without --edit ends\n"
         "at once with status 255.\n"
         "\n"
         "On a Wayland desktop Mindwick runs as a Wayland client, or through\n"
         "XWayland when its tray icon needs an X11 tray (no StatusNotifierItem\n"
         "host on the session bus). QT_QPA_PLATFORM=wayland or xcb chooses instead.\n";
}

std::string UserDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is invalid and must be ignored.
  if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/mindwick";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return std::string(home) + "/.local/share/mindwick";
  return "";
}

namespace {

QtMessageHandler g_qt_handler = nullptr;

// Qt ends the process with a fatal message when no platform plugin can
// start, which for a desktop program means there is no usable display. This
// handler, installed only while the application object is made, says so and
// ends with 1 before anything of ours is created.
void NoDisplayHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fputs(
        "mindwick: no usable display; Mindwick needs a desktop session "
        "(check DISPLAY or WAYLAND_DISPLAY)\n",
        stderr);
    _exit(1);
  }
  g_qt_handler(type, context, text);
}

}  // namespace

bool PrepareTable(const std::string& table_path) {
  // Nothing to put back, or it could not be: either way the test below
  // decides whether a table is there or must be made.
  static_cast<void>(RecoverCompaction(table_path));
  std::error_code error;
  if (std::filesystem::exists(table_path, error)) return true;
  TableFile table;
  return table.Create(table_path, RecordColumns()) >= 0;
}

int RunReminderApp(int argc, char** argv, const StartOptions& options) {
  // On Wayland, XWayland where the tray icon needs an XEmbed tray. Set only
  // for the application object: programs started later choose for themselves.
  const std::string platform = ChooseDisplayPlatform(ReadDisplayEnvironment(argc, argv), [] {
    return SessionBusHasName(kStatusNotifierWatcher).value_or(false);
  });
  if (!platform.empty()) setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
  // The display first: without one the run ends before any file is made.
  g_qt_handler = qInstallMessageHandler(NoDisplayHandler);
  QApplication app(argc, argv);
  qInstallMessageHandler(g_qt_handler);
  if (!platform.empty()) unsetenv("QT_QPA_PLATFORM");

  InstanceGuard guard;
  switch (guard.Acquire()) {
    case InstanceGuard::kAcquired:
      if (options.quit || options.sync) {
        // Nothing runs to be ended; no file has been made.
        guard.Release();
        std::fprintf(stderr, "mindwick: no Mindwick is running\n");
        return 1;
      }
      break;
    case InstanceGuard::kAnotherInstance:
      if (options.quit) {
        if (SendQuitRequest(EditSocketPath(guard.LockPath()))) return 0;
        std::fprintf(stderr, "mindwick: the running Mindwick did not answer\n");
        return 1;
      }
      if (options.sync) {
        switch (SendSyncRequest(EditSocketPath(guard.LockPath()))) {
          case SyncRequestAnswer::kSyncing:
            return 0;
          case SyncRequestAnswer::kNoAccount:
            std::fprintf(stderr, "mindwick: the running Mindwick has no calendar server account\n");
            return 1;
          case SyncRequestAnswer::kNoAnswer:
            break;
        }
        std::fprintf(stderr, "mindwick: the running Mindwick did not answer\n");
        return 1;
      }
      if (!options.edit) return kRefusedStart;
      // Another Mindwick runs: it opens its list, and this start is done.
      if (SendEditRequest(EditSocketPath(guard.LockPath()))) return 0;
      std::fprintf(stderr, "mindwick: the running Mindwick did not answer\n");
      return 1;
    case InstanceGuard::kFailed:
      std::fprintf(stderr, "mindwick: %s\n", guard.FailureReason().c_str());
      return 1;
  }

  if (options.use_data_dir) {
    const std::string dir = UserDataDir();
    std::error_code error;
    if (dir.empty() || (std::filesystem::create_directories(dir, error), error) ||
        chdir(dir.c_str()) != 0) {
      std::fprintf(stderr, "mindwick: cannot use the data directory %s\n",
                   dir.empty() ? "(HOME is not set)" : dir.c_str());
      return 1;
    }
  }
  std::error_code error;
  const std::string start_dir = std::filesystem::current_path(error).string();
  if (error) {
    std::fprintf(stderr, "mindwick: cannot read the current directory\n");
    return 1;
  }
  const std::string ini_path = start_dir + "/mindwick.ini";
  const std::string table_path = start_dir + "/mindwick.db";

  Settings settings;
  LoadSettings(ini_path, &settings);
  if (!PrepareTable(table_path)) {
    // The program runs on: the scheduler finds no table and fires nothing.
    std::fprintf(stderr, "mindwick: cannot create %s\n", table_path.c_str());
  }

  QApplication::setApplicationName(QStringLiteral("mindwick"));
  QApplication::setApplicationVersion(QString::fromLatin1(kVersionText));
  QGuiApplication::setDesktopFileName(QStringLiteral("mindwick"));
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(LoadAppIcon(kIconNormal));
  // Before any window and before the scheduler thread, which reads the
  // reminder words of the language.
  const QString language = ChooseLanguage(settings.Language);
  if (!InstallTranslations(language)) {
    std::fprintf(stderr, "mindwick: no translation for %s; the texts stay English\n",
                 language.toLocal8Bit().constData());
  }

  CanberraSoundPlayer sound;
  TableBusyFlag busy_flag(table_path);
  SchedulerBlock block;
  // A known last pass of an earlier run turns the catch-up on (and tells a
  // table of the old form what was handled before its move).
  if (const std::optional<SystemTime> last = LoadLastPass(ini_path)) block.SetLastPass(*last);
  SystemClock clock;
  int status = 0;
  {
    TrayWindow::Services services;
    services.settings = &settings;
    services.busy_flag = &busy_flag;
    services.block = &block;
    services.sound = &sound;
    services.clock = &clock;
    services.table_path = table_path;
    services.ini_path = ini_path;
    TrayWindow tray(services);
    // SIGTERM, SIGINT and SIGHUP end the run like Exit after "Yes", without
    // asking, so closing the terminal keeps the settings too.
    SignalPipe signal_pipe([&tray](int) { tray.DestroyWindow(); });
    tray.Init();
    // `mindwick --edit` started later reaches this instance here.
    EditServer edit_server([&tray] { tray.Sink()->Post(ID_EDIT_REMINDERS); });
    // `mindwick --quit` ends the run as a logout does: the settings are written.
    edit_server.OnQuit([&tray] { tray.DestroyWindow(); });
    // `mindwick --sync` asks for a sync as the menu's Sync now does.
    edit_server.OnSync([&tray] { return tray.Sync() != nullptr && tray.Sync()->SyncNow(); });
    edit_server.Listen(EditSocketPath(guard.LockPath()));
    if (options.edit) tray.Sink()->Post(ID_EDIT_REMINDERS);
    status = QApplication::exec();
    tray.DestroyWindow();
  }
  if (!SaveSettings(ini_path, settings)) {
    std::fprintf(stderr, "mindwick: cannot write %s\n", ini_path.c_str());
  }
  guard.Release();
  return status;
}

}  // namespace mindwick
