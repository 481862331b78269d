// DatePickerDialog: a small frameless pop-up with one month calendar, Ok and
// Cancel. It opens on the caller's date (today when the record's year is 0
// or the date does not exist) and writes the picked year, month, day and day
// of the week back into the caller's record only on Ok; Cancel and Escape
// leave the record untouched. UI thread only.
#ifndef MINDWICK_UI_DATE_PICKER_DIALOG_H_
#define MINDWICK_UI_DATE_PICKER_DIALOG_H_

#include <QDialog>

#include "platform/local_time.h"

class QCalendarWidget;

namespace mindwick {

class DatePickerDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kCalendarId = 1026;
  static constexpr int kOkId = 1;
  static constexpr int kCancelId = 2;
  static constexpr int kResultOk = 1;
  static constexpr int kResultCancel = 2;

  // The record must outlive the dialog.
  explicit DatePickerDialog(SystemTime* date, QWidget* parent = nullptr);

  void accept() override;
  void reject() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  SystemTime* date_;
  QCalendarWidget* calendar_ = nullptr;
};

}  // namespace mindwick

#endif  // MINDWICK_UI_DATE_PICKER_DIALOG_H_
