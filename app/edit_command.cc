/*
 * Creates the reminder list dialog, returned as a plain QDialog.
 */
#include "app/edit_command.h"

#include "ui/reminder_list_dialog.h"

namespace mindwick {

std::unique_ptr<QDialog> CreateListDialog(const DialogContext& context) {
  return std::make_unique<ReminderListDialog>(context);
}

}  // namespace mindwick
