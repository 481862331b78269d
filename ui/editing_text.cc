#include "ui/editing_text.h"

#include <cstdio>

namespace mindwick {

std::string CutUtf8(const std::string& text, size_t max_bytes) {
  if (text.size() <= max_bytes) return text;
  size_t end = max_bytes;
  // Step back over continuation bytes (10xxxxxx) to the start of the
  // character that would be split.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

int ParseDayNumber(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (value < 1000000000LL) value = value * 10 + (text[i] - '0');
  }
  if (value > 1000000000LL) value = 1000000000LL;
  return static_cast<int>(negative ? -value : value);
}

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
