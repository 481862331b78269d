/*
 * Adds or rewrites one reminder by building its whole record in memory and then storing it with a
 * single append or write.
 */
#include "reminders/reminder_edit.h"

#include "reminders/occurrence_delivery.h"

namespace mindwick {

int AddReminder(TableFile* table, const ReminderRow& row, const SystemTime& now,
                const std::string& uid, const ReminderRule& rule) {
  ReminderRecord rec = NewRecord(row, now, uid);
  rec.rule = rule;
  return AppendRecord(table, rec);
}

int EditReminder(TableFile* table, int32_t record, const ReminderRow& edited, const SystemTime& now,
                 const std::optional<ReminderRule>& rule) {
  ReminderRecord rec;
  if (!ReadRecord(table, record, &rec)) {
    rec = NewRecord(edited, now);
    if (rule) rec.rule = *rule;
    return WriteRecord(table, record, rec);
  }
  // A changed rule moves the occurrences as a changed time does.
  const bool rule_changed = rule && *rule != rec.rule;
  // The new rule goes in before ApplyEdit, which reads rec->rule to decide whether warnings
  // already past count as given.
  if (rule) rec.rule = *rule;
  ApplyEdit(&rec, edited, now, rule_changed);
  return WriteRecord(table, record, rec);
}

}  // namespace mindwick
