// TableTrouble: what went wrong with the reminder table in a scheduler pass
// (it could not be opened or read, holds no reminders, or a marker could
// not be written), and the one-line text the tray icon's tooltip shows for
// it, e.g. "Mindwick cannot read mindwick.db: Permission denied". Plain
// values and pure functions: safe on any thread.
#ifndef MINDWICK_REMINDERS_TABLE_TROUBLE_H_
#define MINDWICK_REMINDERS_TABLE_TROUBLE_H_

#include <string>

#include "reminders/reminder_text.h"
#include "table/table_file.h"

namespace mindwick {

struct TableTrouble {
  enum Kind { kNone, kCannotRead, kCannotWrite };
  Kind kind = kNone;
  int error = 0;               // the table's error code
  int os_error = 0;            // the operating system's reason (errno), 0 when unknown
  bool not_reminders = false;  // opened, but its rows are not reminder rows

  bool Any() const { return kind != kNone; }
};

// The trouble of the table's last failed operation, with its reasons.
TableTrouble TroubleOf(const TableFile& table, TableTrouble::Kind kind);

// "Mindwick cannot read mindwick.db: <why>" (or "cannot write") in the
// words' pattern, naming the file by its last path element; the why is the
// operating system's reason when known, else the table's own error text
// through the words.
// Empty for kNone.
std::string DescribeTrouble(const TableTrouble& trouble, const std::string& table_path,
                            const ReminderWords& words = CurrentReminderWords());

}  // namespace mindwick

#endif  // MINDWICK_REMINDERS_TABLE_TROUBLE_H_
