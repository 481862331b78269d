/*
 * Narrows a selection on the table with four conditions, then updates the selected rows in place.
 * The caller's flag guards the entry and is set only after the queries and updates have succeeded,
 * so a failure leaves the run open to another try.
 */
#include "ui/increment_years.h"

#include <QCoreApplication>
#include <cstdio>

#include "reminders/reminder_row.h"
#include "table/table_file.h"
#include "ui/dialog_host.h"
#include "ui/table_failure.h"

namespace mindwick {

int IncrementYears(TableFile* table, int* years_incremented, const DialogContext& context,
                   QWidget* parent) {
  if (*years_incremented == 1) {
    HostOf(context)->ShowMessage(
        parent, QCoreApplication::translate("mindwick::IncrementYears", kAlreadyIncrementedText),
        MessageIcon::kExclamation, MessageButtons::kOk);
    return 0;
  }
  int year = NowOf(context).wYear;
  char text[4][64];
  std::snprintf(text[0], sizeof text[0], "Frequency = %d", static_cast<int>(SpecificDate));
  std::snprintf(text[1], sizeof text[1], "LastDayDone > 0");
  std::snprintf(text[2], sizeof text[2], "Date >= %d0000", year);
  std::snprintf(text[3], sizeof text[3], "Date < %d0000", year + 1);
  int selected = 0;
  for (int i = 0; i < 4; ++i) {
    // The first query starts a new selection and the others narrow it, so the last count is that
    // of the rows meeting all four conditions.
    selected = table->Query(text[i], i == 0 ? QueryNew : QueryAnd);
    if (selected < 0) {
      ShowTableFailure(context, parent, TableFailureText(kIncrementFailedText, *table));
      return -1;
    }
  }
  // With nothing selected no update runs, yet the run still counts as done.
  if (selected > 0) {
    char add_year[64];
    std::snprintf(add_year, sizeof add_year, "Date + %d", 65536);
    // If the first update fails the second is not tried; if the second fails the dates have
    // already moved, hence the separate message for a partial run.
    if (table->QueryUpdate(add_year) < 0 || table->QueryUpdate("LastDayDone = 0") < 0) {
      ShowTableFailure(context, parent, TableFailureText(kIncrementPartialText, *table));
      return -1;
    }
  }
  *years_incremented = 1;
  return selected;
}

}  // namespace mindwick
