// Opens every dialog of the program in turn on the fixture's reminder table
// (its first row in the edit form), shows it, and hands it with its name to
// a check, so that tests which look at all the dialogs (the accessible
// tree, the translations) look at the same ones. UI thread only.
#ifndef MINDWICK_TESTS_EVERY_DIALOG_H_
#define MINDWICK_TESTS_EVERY_DIALOG_H_

#include <QWidget>
#include <functional>
#include <memory>

#include "app/about_dialog.h"
#include "app/exit_confirm_dialog.h"
#include "tests/ui_test_support.h"
#include "ui/account_dialog.h"
#include "ui/date_picker_dialog.h"
#include "ui/options_dialog.h"
#include "ui/reminder_edit_dialog.h"
#include "ui/reminder_list_dialog.h"
#include "ui/rule_editor_dialog.h"

namespace mindwick {

using DialogCheck = std::function<void(const char* name, QWidget* dialog)>;

// The new-reminder form is opened too when with_new_form is set.
inline void ForEachDialog(const DialogContext& context, bool with_new_form,
                          const DialogCheck& check) {
  ReminderListDialog list(context);
  list.show();
  check("list", &list);
  int changed = 0;
  std::unique_ptr<ReminderEditDialog> new_form;
  if (with_new_form) {
    new_form = std::make_unique<ReminderEditDialog>(list.Table(), -1, &changed, context);
    new_form->show();
    check("edit (new)", new_form.get());
  }
  ReminderEditDialog edit(list.Table(), 0, &changed, context);
  edit.show();
  check("edit", &edit);
  RuleEditorDialog rule("FREQ=MONTHLY;BYDAY=-1FR;COUNT=6", {2027, 3, 16}, context);
  rule.show();
  check("rule editor", &rule);
  SystemTime date = At(2026, 8, 1);  // a month over six weeks
  DatePickerDialog picker(&date);
  picker.show();
  check("date picker", &picker);
  int years = 0;
  OptionsDialog options(list.Table(), &years, context);
  options.show();
  check("options", &options);
  AccountDialog account(context);
  account.show();
  check("calendar server", &account);
  AboutDialog about;
  about.show();
  check("about", &about);
  ExitConfirmDialog exit_confirm;
  exit_confirm.show();
  check("exit", &exit_confirm);
}

}  // namespace mindwick

#endif  // MINDWICK_TESTS_EVERY_DIALOG_H_
