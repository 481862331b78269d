#include "calendar/reminder_uid.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <libical/ical.h>

namespace mindwick {
namespace {

// A rule as libical writes it back, so that the same rule in another order
// of its parts ("BYDAY=TU;INTERVAL=2" from the table tool, its export read
// back) is the same reminder; a text libical does not read stays as it is.
std::string CanonicalRule(const std::string& rrule) {
  if (rrule.empty()) return rrule;
  icalrecurrencetype rule = icalrecurrencetype_from_string(rrule.c_str());
  icalerror_clear_errno();
  std::string out = rrule;
  if (rule.freq != ICAL_NO_RECURRENCE) {
    char* text = icalrecurrencetype_as_string_r(&rule);
    if (text != nullptr) out = text;
    std::free(text);
  }
  return out;
}

}  // namespace

std::string ReminderContentKey(const ReminderRow& row, const ReminderRule& rule) {
  char when[48];
  switch (row.frequency) {
    case SpecificDate:
      std::snprintf(when, sizeof when, "date %04d-%02d-%02d", row.year, row.month, row.day);
      break;
    case ByRule:
      std::snprintf(when, sizeof when, "from %04d-%02d-%02d", row.year, row.month, row.day);
      break;
    case DayOfMonth:
    case DayOfWeek:
      std::snprintf(when, sizeof when, "kind %d day %d", row.frequency, row.day_number);
      break;
    default:
      std::snprintf(when, sizeof when, "kind %d", row.frequency);
  }
  char time[16];
  std::snprintf(time, sizeof time, " at %02d:%02d ", row.hour, row.minute);
  std::string key = std::string(when) + time + row.Message();
  if (rule.Empty()) return key;
  // After the message, whose bytes end at its NUL: no message can make a
  // five-kind key look like one with a rule.
  key += '\0';
  key += "rule " + CanonicalRule(rule.rrule) + (rule.all_day ? " all-day" : "") + " warn " +
         WarningsText(rule.warnings) + " repeat " + std::to_string(rule.repeat_minutes) +
         " except " + ExceptText(rule.except) + " zone " + rule.zone;
  return key;
}

std::string ReminderUid(const ReminderRow& row, int occurrence, const ReminderRule& rule) {
  // FNV-1a, 64 bits: stable across runs, builds and machines.
  uint64_t hash = 14695981039346656037ULL;
  for (const unsigned char c : ReminderContentKey(row, rule)) {
    hash ^= c;
    hash *= 1099511628211ULL;
  }
  char uid[48];
  if (occurrence > 1) {
    std::snprintf(uid, sizeof uid, "%016llx-%d@mindwick", static_cast<unsigned long long>(hash),
                  occurrence);
  } else {
    std::snprintf(uid, sizeof uid, "%016llx@mindwick", static_cast<unsigned long long>(hash));
  }
  return uid;
}

}  // namespace mindwick
