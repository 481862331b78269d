/*
 * Checks and converts the texts in which a reminder's rule is stored. RuleProblem runs cheap
 * checks of its own before it asks libical, first part by part and then for the whole rule. The
 * list readers share Split and ParseInt and turn down the whole text rather than drop a bad
 * element. The writers check nothing, so a list must already keep the readers' order and ranges to
 * be read back.
 */
#include "rules/reminder_rule.h"

#include <libical/ical.h>

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace mindwick {
namespace {

// Empty pieces are kept, so that callers can refuse them: "5,,10" gives three parts, and a
// separator at the end gives an empty last part.
std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> parts;
  size_t from = 0;
  while (from <= text.size()) {
    const size_t at = text.find(by, from);
    const size_t end = at == std::string::npos ? text.size() : at;
    parts.push_back(text.substr(from, end - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return parts;
}

std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so ptr must have reached the end: "15m"
  // is refused instead of read as 15.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// libical's reading of a rule: nothing when it does not read one.
bool LibicalReads(const std::string& rrule) {
  // icalerrno keeps its value until cleared, so an older error would make a good rule look
  // unreadable. The second clearing leaves no error behind for the next caller.
  icalerror_clear_errno();
  const icalrecurrencetype recur = icalrecurrencetype_from_string(rrule.c_str());
  const bool read = recur.freq != ICAL_NO_RECURRENCE && icalerrno == ICAL_NO_ERROR;
  icalerror_clear_errno();
  return read;
}

bool ValidDay(const CalendarDay& d) {
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (d.year < 1 || d.year > 9999 || d.month < 1 || d.month > 12 || d.day < 1) return false;
  // The month was checked above, so the index is in range. February counts 29 days here, and the
  // leap test below takes the 29th away again in years such as 1900, but not in 2000.
  if (d.day > kDays[d.month - 1]) return false;
  const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
  return !(d.month == 2 && d.day == 29 && !leap);
}

}  // namespace

std::string RuleProblem(const std::string& rrule) {
  if (rrule.empty()) return "the rule is empty";
  // One byte of the column is the terminator, so the longest rule that fits has 255 characters.
  if (rrule.size() >= static_cast<size_t>(kRuleWidth)) return "the rule is too long";
  for (const char c : rrule) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u >= 0x7f) return "the rule holds a character outside plain text";
  }
  std::string freq;
  bool count = false;
  bool until = false;
  for (const std::string& part : Split(rrule, ';')) {
    const size_t eq = part.find('=');
    // A doubled or trailing ';' gives an empty part, which is refused here as well.
    if (eq == std::string::npos || eq == 0 || eq + 1 == part.size()) {
      return part + " is not NAME=VALUE";
    }
    const std::string name = part.substr(0, eq);
    if (name == "FREQ") freq = part.substr(eq + 1);
    if (name == "COUNT") count = true;
    if (name == "UNTIL") until = true;
  }
  if (freq.empty()) return "FREQ is missing";
  if (freq != "DAILY" && freq != "WEEKLY" && freq != "MONTHLY" && freq != "YEARLY") {
    return "FREQ=" + freq + " is not DAILY, WEEKLY, MONTHLY or YEARLY";
  }
  if (count && until) return "COUNT and UNTIL cannot both be given";
  // Name the part libical does not read, so the message points at it.
  for (const std::string& part : Split(rrule, ';')) {
    if (part.rfind("FREQ=", 0) == 0) continue;
    if (!LibicalReads("FREQ=" + freq + ";" + part)) return part + " is not understood";
  }
  // Parts that read well one at a time may still not go together, so the whole rule is tried too.
  if (!LibicalReads(rrule)) return "the rule is not understood";
  return "";
}

std::string WarningsText(const std::vector<int>& minutes) {
  std::string text;
  for (const int m : minutes) {
    if (!text.empty()) text += ',';
    text += std::to_string(m);
  }
  return text;
}

std::optional<std::vector<int>> ParseWarnings(const std::string& text) {
  std::vector<int> minutes;
  if (text.empty()) return minutes;
  for (const std::string& part : Split(text, ',')) {
    const std::optional<int> m = ParseInt(part);
    if (!m || *m < 1 || *m > kMaxWarningMinutes) return std::nullopt;
    // Strictly ascending: both "60,15" and "15,15" are refused.
    if (!minutes.empty() && *m <= minutes.back()) return std::nullopt;
    minutes.push_back(*m);
  }
  if (minutes.size() > static_cast<size_t>(kMaxWarnings)) return std::nullopt;
  return minutes;
}

std::string ExceptText(const std::vector<CalendarDay>& days) {
  std::string text;
  for (const CalendarDay& d : days) {
    char buf[16];
    // The zero padding gives the eight digits that ParseExcept insists on: 5 January 2027 becomes
    // 20270105.
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", d.year, d.month, d.day);
    if (!text.empty()) text += ',';
    text += buf;
  }
  return text;
}

std::optional<std::vector<CalendarDay>> ParseExcept(const std::string& text) {
  std::vector<CalendarDay> days;
  if (text.empty()) return days;
  for (const std::string& part : Split(text, ',')) {
    const std::optional<int> v = part.size() == 8 ? ParseInt(part) : std::nullopt;
    if (!v) return std::nullopt;
    // 20270105 splits into 2027, then 202701 % 100 = 1, then 5. The days must ascend because the
    // rule expansion looks them up with a binary search.
    const CalendarDay d{*v / 10000, *v / 100 % 100, *v % 100};
    if (!ValidDay(d) || (!days.empty() && !(days.back() < d))) return std::nullopt;
    days.push_back(d);
  }
  return days;
}

std::optional<int> ParseDurationMinutes(const std::string& text) {
  if (text.empty()) return std::nullopt;
  int scale = 1;
  std::string number = text;
  switch (text.back()) {
    case 'm':
      scale = 1;
      number.pop_back();
      break;
    case 'h':
      scale = 60;
      number.pop_back();
      break;
    case 'd':
      scale = 24 * 60;
      number.pop_back();
      break;
    default:
      break;
  }
  const std::optional<int> n = ParseInt(number);
  // Dividing the limit, instead of multiplying the input, keeps a huge number from overflowing.
  // For 'd' the limit is 40320 / 1440 = 28, so "28d" passes and "29d" does not.
  if (!n || *n < 1 || *n > kMaxWarningMinutes / scale) return std::nullopt;
  return *n * scale;
}

}  // namespace mindwick
