// mindwick: the reminder clock in the notification area.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/app_info.h"
#include "app/autostart.h"
#include "app/reminder_app.h"

// Each action that needs no window ends here, before a QApplication exists, so these work without
// a display. Status 0 means done, 1 a failed autostart change, 2 a bad command line; a normal run
// returns what RunReminderApp gives.
int main(int argc, char** argv) {
  const mindwick::CommandLine line = mindwick::ParseCommandLine(argc, argv);
  switch (line.action) {
    case mindwick::CommandLine::kHelp:
      std::fputs(mindwick::UsageText(), stdout);
      return 0;
    case mindwick::CommandLine::kVersion:
      std::printf("mindwick %s\n", mindwick::kVersionText);
      return 0;
    case mindwick::CommandLine::kAutostart: {
      std::error_code error;
      // With the error_code overload a failed read throws nothing and leaves the path empty, so
      // error has to be tested before self is used.
      const std::string self = std::filesystem::read_symlink("/proc/self/exe", error).string();
      std::string reason = error ? "cannot find the program's own path" : "";
      // The order matters: after a failed read SetAutostart is not called, and reason keeps the
      // text set above.
      if (error || !mindwick::SetAutostart(line.autostart_on, self, &reason)) {
        std::fprintf(stderr, "mindwick: %s\n", reason.c_str());
        return 1;
      }
      std::printf("mindwick: autostart %s (%s)\n", line.autostart_on ? "on" : "off",
                  mindwick::AutostartEntryPath().c_str());
      return 0;
    }
    case mindwick::CommandLine::kError:
      std::fprintf(stderr, "mindwick: %s\n%s", line.error.c_str(), mindwick::UsageText());
      return 2;
    case mindwick::CommandLine::kRun:
      break;
  }
  return mindwick::RunReminderApp(argc, argv, line.options);
}
