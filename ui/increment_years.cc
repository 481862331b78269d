#include "ui/increment_years.h"

#include <QCoreApplication>
#include <cstdio>

#include "reminders/reminder_row.h"
#include "table/table_file.h"
#include "ui/dialog_host.h"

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
  char text[64];
  std::snprintf(text, sizeof text, "Frequency = %d", static_cast<int>(SpecificDate));
  table->Query(text, QueryNew);
  table->Query("LastDayDone > 0", QueryAnd);
  std::snprintf(text, sizeof text, "Date >= %d0000", year);
  table->Query(text, QueryAnd);
  std::snprintf(text, sizeof text, "Date < %d0000", year + 1);
  int selected = table->Query(text, QueryAnd);
  if (selected > 0) {
    std::snprintf(text, sizeof text, "Date + %d", 65536);
    table->QueryUpdate(text);
    table->QueryUpdate("LastDayDone = 0");
  }
  *years_incremented = 1;
  return selected;
}

}  // namespace mindwick
