/*
 * Checks the move of fired one-time reminders into the next year, through the options dialog and
 * by calling IncrementYears directly. The dialog, the function and the test share one open table
 * and the counter years_. Opening the dialog sets the counter to 0, a completed run makes it 1,
 * and a further run in that opening then only shows a message. The outcome is read back with
 * LiveRows, so the stored rows are judged and not the dialog's state.
 */
#include "ui/increment_years.h"

#include "tests/support/fault_file_system.h"
#include "tests/ui_test_support.h"
#include "ui/options_dialog.h"
#include "ui/table_failure.h"

namespace mindwick {
namespace {

// The clock stands at 10 June 2000, which makes 2000 "this year" for the rows below. A nonzero
// last argument of MakeRow is last_day_done and marks a row as fired. The recurring rows carry one
// too, so a filter on that field alone would change them.
class IncrementYearsTest : public ReminderTableFixture {
 protected:
  void SetUp() override {
    ReminderTableFixture::SetUp();
    clock_.Set(At(2000, 6, 10));
    fixture_ = {
        MakeRow(SpecificDate, "fired this year", 15, 3, 2000, 9, 0, 0, 15),  // moves
        MakeRow(SpecificDate, "pending this year", 20, 7, 2000, 9, 0),       // stays
        MakeRow(SpecificDate, "fired last year", 15, 3, 1999, 9, 0, 0, 15),  // stays
        MakeRow(SpecificDate, "leap day", 29, 2, 2000, 9, 0, 0, 29),         // 1 Mar 2001
        MakeRow(DayOfMonth, "monthly", 15, 0, 0, 9, 0, 15, 6),               // stays
        MakeRow(DayOfWeek, "weekly", 33, 0, 0, 9, 0, 1, 5),                  // stays
        MakeRow(EveryDay, "daily", 40, 0, 0, 9, 0, 0, 10),                   // stays
        MakeRow(EveryWeekday, "workdays", 41, 0, 0, 9, 0, 0, 9),             // stays
        MakeRow(SpecificDate, "fired next year", 1, 1, 2001, 9, 0, 0, 1),    // stays
    };
    CreateTable(fixture_);
    table_ = std::make_unique<TableFile>(path_);
    ASSERT_TRUE(table_->IsOpen());
  }

  std::unique_ptr<OptionsDialog> Open() {
    auto dialog = std::make_unique<OptionsDialog>(table_.get(), &years_, context_);
    dialog->show();
    return dialog;
  }

  std::vector<ReminderRow> fixture_;
  std::unique_ptr<TableFile> table_;
  // Starts at a value other than 0 so that the reset made by opening the dialog can be seen.
  int years_ = 5;
};

TEST_F(IncrementYearsTest, MovesOnlyFiredSpecificDatesOfThisYearOnceAnOpening) {
  auto d = Open();
  EXPECT_EQ(years_, 0);
  Click(d.get(), OptionsDialog::kIncrementId);
  EXPECT_EQ(years_, 1);
  EXPECT_TRUE(host_.messages.empty());

  // Only rows 0 and 3 change. 2001 has no 29 February, so the leap day becomes 1 March, and
  // last_day_done goes back to 0 so that the moved reminder is pending again.
  std::vector<ReminderRow> expected = fixture_;
  expected[0].year = 2001;
  expected[0].last_day_done = 0;
  expected[3].day = 1;
  expected[3].month = 3;
  expected[3].year = 2001;
  expected[3].last_day_done = 0;
  auto check = [&] {
    auto rows = LiveRows();
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      uint8_t got[kReminderRowSize], want[kReminderRowSize];
      EncodeRow(rows[i].second, got);
      EncodeRow(expected[i], want);
      // Comparing the encoded rows covers every stored field, so an unintended change to a row
      // that should stay is caught as well.
      EXPECT_EQ(std::memcmp(got, want, kReminderRowSize), 0) << expected[i].Message();
    }
  };
  check();

  // The second press in the same opening only shows the message.
  Click(d.get(), OptionsDialog::kIncrementId);
  EXPECT_EQ(host_.MessageTexts(), std::vector<QString>{kAlreadyIncrementedText});
  EXPECT_EQ(host_.messages[0].icon, MessageIcon::kExclamation);
  check();

  // A new opening may run again; the moved rows now lie in 2001 and stay.
  d = Open();
  EXPECT_EQ(years_, 0);
  Click(d.get(), OptionsDialog::kIncrementId);
  EXPECT_EQ(years_, 1);
  check();
}

TEST_F(IncrementYearsTest, NoMatchingRowStillCountsAsRun) {
  // No row is dated 1998, so nothing qualifies.
  clock_.Set(At(1998, 1, 1));
  auto d = Open();
  // Open() has just set years_ to 0; with the initial 5 this call would not test a first run.
  EXPECT_EQ(IncrementYears(table_.get(), &years_, context_, d.get()), 0);
  EXPECT_EQ(years_, 1);
  auto rows = LiveRows();
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].second.year, fixture_[i].year);
    EXPECT_EQ(rows[i].second.last_day_done, fixture_[i].last_day_done);
  }
  IncrementYears(table_.get(), &years_, context_, d.get());
  EXPECT_EQ(host_.MessageTexts(), std::vector<QString>{kAlreadyIncrementedText});
}

// A set statement the table refuses is shown with its reason and the run
// does not count as done, so a second press in the same opening tries again.
TEST_F(IncrementYearsTest, AFailedIncrementIsShownAndDoesNotCountAsDone) {
  testing::FaultFileSystem fs;
  // The fixture's table is replaced by one that does its file work through fs, so that its writes
  // can be made to fail.
  table_ = std::make_unique<TableFile>(path_, &fs);
  ASSERT_TRUE(table_->IsOpen());
  auto d = Open();
  // Armed only after the table and dialog are open. Writes keep failing with ENOSPC until
  // Disarm().
  fs.FailAt(testing::FsOp::kWrite, 0, -1, ENOSPC);
  Click(d.get(), OptionsDialog::kIncrementId);
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_TRUE(host_.messages[0].text.startsWith(QString::fromLatin1(kIncrementPartialText) + "\n"));
  EXPECT_TRUE(host_.messages[0].text.endsWith(": No space left on device"))
      << host_.messages[0].text.toStdString();
  EXPECT_EQ(years_, 0);

  fs.Disarm();
  Click(d.get(), OptionsDialog::kIncrementId);
  EXPECT_EQ(years_, 1);
  // Still the one message from the failed press: the retry succeeded without showing another.
  EXPECT_EQ(host_.messages.size(), 1u);
  const auto rows = LiveRows();
  ASSERT_EQ(rows.size(), fixture_.size());
  EXPECT_EQ(rows[0].second.year, 2001);
  EXPECT_EQ(rows[0].second.last_day_done, 0);
  EXPECT_EQ(rows[3].second.year, 2001);
  EXPECT_EQ(rows[1].second.year, 2000);
  // table_ belongs to the fixture and would outlive the local fs it works through, so it is closed
  // here while fs still exists.
  table_.reset();
}

}  // namespace
}  // namespace mindwick
