#include "calendar/reminder_uid.h"

#include <cstdint>
#include <cstdio>

namespace mindwick {

std::string ReminderContentKey(const ReminderRow& row) {
  char when[48];
  switch (row.frequency) {
    case SpecificDate:
      std::snprintf(when, sizeof when, "date %04d-%02d-%02d", row.year, row.month, row.day);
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
  return std::string(when) + time + row.Message();
}

std::string ReminderUid(const ReminderRow& row, int occurrence) {
  // FNV-1a, 64 bits: stable across runs, builds and machines.
  uint64_t hash = 14695981039346656037ULL;
  for (const unsigned char c : ReminderContentKey(row)) {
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
