#include "calendar/reminder_uid.h"

#include <cstdint>
#include <cstdio>

namespace mindwick {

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
  key += "rule " + rule.rrule + (rule.all_day ? " all-day" : "") + " warn " +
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
