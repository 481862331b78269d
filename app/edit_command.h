// The dialog that the tray window's Edit reminders command runs while it
// holds the table busy flag: the reminder list dialog. This one function is
// the seam between the tray window and the editing dialogs. UI thread only.
#ifndef MINDWICK_APP_EDIT_COMMAND_H_
#define MINDWICK_APP_EDIT_COMMAND_H_

#include <QDialog>
#include <memory>

#include "ui/dialog_context.h"

namespace mindwick {

// A new list dialog without a parent, not yet shown. The caller runs it
// modally and deletes it afterwards.
std::unique_ptr<QDialog> CreateListDialog(const DialogContext& context);

}  // namespace mindwick

#endif  // MINDWICK_APP_EDIT_COMMAND_H_
