#include "calendar/calendar_text.h"

#include "text/utf8.h"

namespace mindwick {

std::string CalendarText(const std::string& text) {
  const std::string valid = ValidUtf8(text);
  std::string out;
  out.reserve(valid.size());
  for (size_t i = 0; i < valid.size(); ++i) {
    const auto c = static_cast<unsigned char>(valid[i]);
    if (c == '\r' && i + 1 < valid.size() && valid[i + 1] == '\n') continue;
    const bool control = (c < 0x20 && c != '\t' && c != '\n') || c == 0x7f;
    if (!control) out += valid[i];
  }
  // libical drops the white space around a value when it reads one.
  const size_t first = out.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return out.substr(first, out.find_last_not_of(" \t") + 1 - first);
}

}  // namespace mindwick
