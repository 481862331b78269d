#include "reminders/table_trouble.h"

#include <system_error>

#include "reminders/reminder_text.h"
#include "table/error_text.h"

namespace mindwick {

TableTrouble TroubleOf(const TableFile& table, TableTrouble::Kind kind) {
  TableTrouble trouble;
  trouble.kind = kind;
  trouble.error = table.LastError();
  trouble.os_error = table.LastOsError();
  return trouble;
}

std::string DescribeTrouble(const TableTrouble& trouble, const std::string& table_path,
                            const ReminderWords& words) {
  if (!trouble.Any()) return std::string();
  const size_t slash = table_path.find_last_of('/');
  const std::string name = slash == std::string::npos ? table_path : table_path.substr(slash + 1);
  std::string why;
  if (trouble.os_error != 0) {
    // The category's message is strerror's text without its thread hazard.
    why = std::error_code(trouble.os_error, std::generic_category()).message();
  } else if (trouble.not_reminders) {
    why = words.no_reminder_rows;
  } else if (trouble.error == kErrOpen) {
    // The file is there and readable, but its header or columns are not a
    // table's: the engine's "Open error" alone would send the user looking
    // for a missing file.
    why = FillPattern(words.damaged, {name});
  } else {
    why = words.table_error(trouble.error);
  }
  return FillPattern(
      trouble.kind == TableTrouble::kCannotWrite ? words.cannot_write : words.cannot_read,
      {name, why});
}

}  // namespace mindwick
