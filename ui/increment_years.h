// IncrementYears: moves every specific-date reminder of the current year
// that has fired to the same day and month of the next year and makes it
// pending again, through four queries and two set statements on the list
// dialog's open table. It runs once per opening of the options dialog: the
// years-incremented integer (0 at each opening) becomes 1, and a second run
// only shows a message. A query or set statement the table refuses is shown
// in a message box with the table's reason, and the run does not count as
// done, so it can be tried again (rows already moved are not selected
// again, since their date lies in next year). UI thread, while the caller
// holds the table busy flag.
#ifndef MINDWICK_UI_INCREMENT_YEARS_H_
#define MINDWICK_UI_INCREMENT_YEARS_H_

#include <QtGlobal>

#include "ui/dialog_context.h"

class QWidget;

namespace mindwick {

class TableFile;

// In English; shown through QCoreApplication::translate in its context.
inline constexpr const char* kAlreadyIncrementedText =
    QT_TRANSLATE_NOOP("mindwick::IncrementYears",
                      "You have already incremented the years.\nThis can only be done once.");

// Returns the number of rows the queries selected (-1 when the table
// failed, 0 when nothing was done or the message was shown).
int IncrementYears(TableFile* table, int* years_incremented, const DialogContext& context,
                   QWidget* parent);

}  // namespace mindwick

#endif  // MINDWICK_UI_INCREMENT_YEARS_H_
