#include "ui/date_picker_dialog.h"

#include <QCalendarWidget>
#include <QDate>
#include <QPainter>
#include <QPushButton>
#include <QTextCharFormat>

#include "ui/template_layout.h"
#include "ui/text_fit.h"

namespace mindwick {

DatePickerDialog::DatePickerDialog(SystemTime* date, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), date_(date) {
  DialogLayout layout(this);
  layout.SetClientSize(122, 112);
  calendar_ = Place(layout, new QCalendarWidget(this), kCalendarId, 1, 1, 121, 83);
  calendar_->setSelectionMode(QCalendarWidget::SingleSelection);
  calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  calendar_->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
  calendar_->setGridVisible(false);
  calendar_->setFocusPolicy(Qt::StrongFocus);
  calendar_->setAccessibleName(tr("Date"));
  calendar_->setAccessibleDescription(
      tr("Arrow keys move the day, Page Up and Page Down the month; Enter chooses the day."));
  // No mark on today: today's date looks like any other day.
  calendar_->setDateTextFormat(QDate::currentDate(), QTextCharFormat());
  auto* ok = Place(layout, new QPushButton(tr("&Ok"), this), kOkId, 32, 89, 27, 14);
  auto* cancel = Place(layout, new QPushButton(tr("&Cancel"), this), kCancelId, 63, 89, 27, 14);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &DatePickerDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &DatePickerDialog::reject);
  // The calendar keeps Enter for itself; it chooses the day as Ok does.
  connect(calendar_, &QCalendarWidget::activated, this, &DatePickerDialog::accept);

  // The template's calendar is too short for a sixth week row; the calendar
  // grows to show all of them, and the buttons move down with it.
  FitToTexts(this);

  if (date_->wYear != 0) {
    QDate initial(date_->wYear, date_->wMonth, date_->wDay);
    // A date that does not exist leaves the calendar on today.
    if (initial.isValid() && initial >= calendar_->minimumDate() &&
        initial <= calendar_->maximumDate()) {
      calendar_->setSelectedDate(initial);
    }
  }
}

void DatePickerDialog::accept() {
  QDate picked = calendar_->selectedDate();
  date_->wYear = static_cast<uint16_t>(picked.year());
  date_->wMonth = static_cast<uint16_t>(picked.month());
  date_->wDay = static_cast<uint16_t>(picked.day());
  date_->wDayOfWeek = static_cast<uint16_t>(picked.dayOfWeek() % 7);  // Sunday 7 -> 0
  done(kResultOk);
}

void DatePickerDialog::reject() { done(kResultCancel); }

void DatePickerDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  // The plain border of a pop-up without a title bar.
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace mindwick
