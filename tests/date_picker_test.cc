/*
 * Drives the date picker as a user would, through its calendar, its buttons and the Escape key,
 * and checks what reaches the SystemTime record it was given. The record sets the date the
 * calendar opens on, with today as the fallback when it holds no real date. The picker keeps a
 * pointer to the record and writes to it on OK, so each test declares the record before the
 * picker.
 */
#include "ui/date_picker_dialog.h"

#include <QCalendarWidget>
#include <QTest>

#include "tests/ui_test_support.h"

namespace mindwick {
namespace {

class DatePickerTest : public ::testing::Test {
 protected:
  void SetUp() override { EnsureApplication(); }

  static QCalendarWidget* Calendar(QWidget* d) {
    return Control<QCalendarWidget>(d, DatePickerDialog::kCalendarId);
  }
};

// A zeroed record has year 0, which counts as no date yet.
TEST_F(DatePickerTest, YearZeroOpensOnTodayAndOkWritesToday) {
  SystemTime record{};
  DatePickerDialog picker(&record);
  picker.show();
  EXPECT_EQ(Calendar(&picker)->selectedDate(), QDate::currentDate());
  EXPECT_TRUE(picker.windowFlags() & Qt::FramelessWindowHint);
  Click(&picker, DatePickerDialog::kOkId);
  EXPECT_EQ(picker.result(), DatePickerDialog::kResultOk);
  QDate today = QDate::currentDate();
  EXPECT_EQ(record.wYear, today.year());
  EXPECT_EQ(record.wMonth, today.month());
  EXPECT_EQ(record.wDay, today.day());
  // Qt numbers weekdays from Monday 1 to Sunday 7, while wDayOfWeek starts at Sunday 0. The
  // remainder turns 7 into 0 and leaves 1 to 6 alone.
  EXPECT_EQ(record.wDayOfWeek, today.dayOfWeek() % 7);
}

TEST_F(DatePickerTest, OkWritesThePickedDateWithItsWeekday) {
  SystemTime record = At(2000, 2, 29, 13, 14);
  DatePickerDialog picker(&record);
  picker.show();
  EXPECT_EQ(Calendar(&picker)->selectedDate(), QDate(2000, 2, 29));
  Calendar(&picker)->setSelectedDate(QDate(2000, 7, 2));  // a Sunday
  Click(&picker, DatePickerDialog::kOkId);
  EXPECT_EQ(record.wYear, 2000);
  EXPECT_EQ(record.wMonth, 7);
  EXPECT_EQ(record.wDay, 2);
  EXPECT_EQ(record.wDayOfWeek, 0);
  // OK replaces the date fields; the hour set at the start must survive.
  EXPECT_EQ(record.wHour, 13);
}

TEST_F(DatePickerTest, CancelAndEscapeLeaveTheRecordUntouched) {
  for (bool escape : {false, true}) {
    SystemTime record = At(2000, 2, 29, 13, 14);
    SystemTime before = record;
    DatePickerDialog picker(&record);
    picker.show();
    // Moves the selection first, so that cancelling has a change to discard; otherwise a wrongly
    // written date could go unnoticed.
    Calendar(&picker)->setSelectedDate(QDate(2001, 5, 5));
    if (escape) {
      QTest::keyClick(&picker, Qt::Key_Escape);
    } else {
      Click(&picker, DatePickerDialog::kCancelId);
    }
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(picker.result(), DatePickerDialog::kResultCancel);
    EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0);
  }
}

TEST_F(DatePickerTest, ADateThatDoesNotExistOpensOnToday) {
  // Starts from a valid date and then changes only the day: 2001 is not a leap year, so February
  // 29th does not exist.
  SystemTime record = At(2001, 2, 28);
  record.wDay = 29;
  DatePickerDialog picker(&record);
  EXPECT_EQ(Calendar(&picker)->selectedDate(), QDate::currentDate());
}

}  // namespace
}  // namespace mindwick
