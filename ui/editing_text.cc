#include "ui/editing_text.h"

#include <cstdio>

namespace mindwick {

std::string FormatDateDisplay(int month, int day, int year) {
  char text[40];
  std::snprintf(text, sizeof text, "%02d/%02d/%d", month, day, year);
  return text;
}

std::string IntervalLabelText(int seconds) {
  char text[32];
  int minutes = seconds / 60;
  int rest = seconds % 60;
  if (minutes == 0) {
    std::snprintf(text, sizeof text, "%d seconds", rest);
  } else if (rest == 0) {
    std::snprintf(text, sizeof text, "%d minutes", minutes);
  } else {
    std::snprintf(text, sizeof text, "%d min %d sec", minutes, rest);
  }
  return text;
}

}  // namespace mindwick
