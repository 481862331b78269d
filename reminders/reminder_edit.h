// Adding and editing one reminder in an open table, as the edit form, the
// table tool and the calendar import do it: a new reminder gets its identity
// and the moment it was made; an edit keeps both, and keeps or settles what
// was delivered by the rule of occurrence_delivery.h (ApplyEdit). The
// caller holds the table and uses it on its own thread.
#ifndef MINDWICK_REMINDERS_REMINDER_EDIT_H_
#define MINDWICK_REMINDERS_REMINDER_EDIT_H_

#include <cstdint>
#include <optional>
#include <string>

#include "platform/local_time.h"
#include "reminders/reminder_record.h"
#include "table/table_file.h"

namespace mindwick {

// Appends the reminder made at now, with the given identity when it is a
// usable one (an imported event's UID), else a new one. 0 or -1 (the
// table's error).
[[nodiscard]] int AddReminder(TableFile* table, const ReminderRow& row, const SystemTime& now,
                              const std::string& uid = "", const ReminderRule& rule = {});
// Rewrites the record with the edited row, and the edited rule when one is
// given (nothing: the stored rule stays). A record that cannot be read is
// written as a new reminder under its number. 0 or -1.
[[nodiscard]] int EditReminder(TableFile* table, int32_t record, const ReminderRow& edited,
                               const SystemTime& now,
                               const std::optional<ReminderRule>& rule = std::nullopt);

}  // namespace mindwick

#endif  // MINDWICK_REMINDERS_REMINDER_EDIT_H_
