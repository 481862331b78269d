// AboutDialog (template 100): the program's icon, its name and version, three
// lines on what it does, and an Ok button. Run modally by the tray window;
// UI thread only.
#ifndef MINDWICK_APP_ABOUT_DIALOG_H_
#define MINDWICK_APP_ABOUT_DIALOG_H_

#include <QDialog>

namespace mindwick {

class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 100;
  static constexpr int kOkId = 1;
  static constexpr int kIconId = 1001;
  static constexpr int kProductId = 1002;
  static constexpr int kLine1Id = 1003;
  static constexpr int kLine2Id = 1004;
  static constexpr int kLine3Id = 1005;

  explicit AboutDialog(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace mindwick

#endif  // MINDWICK_APP_ABOUT_DIALOG_H_
