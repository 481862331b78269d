/*
 * Lists name, type and width for each column of a reminder row, in table order.
 */
#include "reminders/reminder_row.h"

namespace mindwick {

std::vector<ColumnDef> ReminderColumns() {
  return {
      {"Frequency", ColChar, 1}, {"Message", ColString, kMessageWidth},
      {"Date", ColDate, 4},      {"Time", ColTime, 3},
      {"DayNumber", ColChar, 1}, {"LastDayDone", ColChar, 1},
  };
}

}  // namespace mindwick
