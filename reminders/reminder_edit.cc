#include "reminders/reminder_edit.h"

#include "reminders/occurrence_delivery.h"

namespace mindwick {

int AddReminder(TableFile* table, const ReminderRow& row, const SystemTime& now,
                const std::string& uid) {
  return AppendRecord(table, NewRecord(row, now, uid));
}

int EditReminder(TableFile* table, int32_t record, const ReminderRow& edited,
                 const SystemTime& now) {
  ReminderRecord rec;
  if (!ReadRecord(table, record, &rec)) return WriteRecord(table, record, NewRecord(edited, now));
  ApplyEdit(&rec, edited, now);
  return WriteRecord(table, record, rec);
}

}  // namespace mindwick
