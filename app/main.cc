// mindwick: the reminder clock in the notification area.
#include <cstdio>

#include "app/app_info.h"
#include "app/reminder_app.h"

int main(int argc, char** argv) {
  const mindwick::CommandLine line = mindwick::ParseCommandLine(argc, argv);
  switch (line.action) {
    case mindwick::CommandLine::kHelp:
      std::fputs(mindwick::UsageText(), stdout);
      return 0;
    case mindwick::CommandLine::kVersion:
      std::printf("mindwick %s\n", mindwick::kVersionText);
      return 0;
    case mindwick::CommandLine::kError:
      std::fprintf(stderr, "mindwick: %s\n%s", line.error.c_str(), mindwick::UsageText());
      return 2;
    case mindwick::CommandLine::kRun:
      break;
  }
  return mindwick::RunReminderApp(argc, argv, line.options);
}
