// ExitConfirmDialog (template 164): asks whether the program should really
// end. Yes ends the dialog with 1; No, Escape and the close box with 0. Run
// modally by the tray window's Exit; UI thread only.
#ifndef MINDWICK_APP_EXIT_CONFIRM_DIALOG_H_
#define MINDWICK_APP_EXIT_CONFIRM_DIALOG_H_

#include <QDialog>

namespace mindwick {

class ExitConfirmDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 164;
  static constexpr int kYesId = 1;
  static constexpr int kNoId = 2;
  static constexpr int kTextId = 1000;

  explicit ExitConfirmDialog(QWidget* parent = nullptr);
};

}  // namespace mindwick

#endif  // MINDWICK_APP_EXIT_CONFIRM_DIALOG_H_
