#include "reminders/snooze_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "reminders/reminder_row.h"
#include "table/compaction_paths.h"
#include "tests/scratch_dir.h"

namespace mindwick {
namespace {

SystemTime At(int year, int month, int day, int hour, int minute, int second = 0) {
  SystemTime t;
  t.wYear = static_cast<uint16_t>(year);
  t.wMonth = static_cast<uint16_t>(month);
  t.wDay = static_cast<uint16_t>(day);
  t.wHour = static_cast<uint16_t>(hour);
  t.wMinute = static_cast<uint16_t>(minute);
  t.wSecond = static_cast<uint16_t>(second);
  return t;
}

std::string Text(const SystemTime& t) { return FormatSnoozeDue(t); }

// Runs the body with the process's time zone set to zone, then restores it.
class ZoneScope {
 public:
  explicit ZoneScope(const char* zone) {
    const char* old = std::getenv("TZ");
    had_ = old != nullptr;
    if (had_) old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ZoneScope() {
    if (had_) {
      setenv("TZ", old_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  bool had_ = false;
  std::string old_;
};

TEST(SnoozeDueTest, LengthsAcrossDaysYearsAndAClockChange) {
  struct Case {
    const char* zone;
    SystemTime now;
    int seconds;
    const char* due;
  } cases[] = {
      {"UTC", At(2026, 12, 31, 23, 58), kSnooze5Minutes, "2027-01-01 00:03:00"},
      {"UTC", At(2026, 7, 3, 9, 0, 30), kSnooze15Minutes, "2026-07-03 09:15:30"},
      {"UTC", At(2026, 7, 3, 23, 30), kSnooze1Hour, "2026-07-04 00:30:00"},
      {"UTC", At(2027, 2, 28, 10, 0), kSnoozeTomorrow, "2027-03-01 10:00:00"},
      {"UTC", At(2028, 2, 28, 10, 0), kSnoozeTomorrow, "2028-02-29 10:00:00"},
      // A hand-set length of nothing counts as the default 15 minutes.
      {"UTC", At(2026, 7, 3, 9, 0), 0, "2026-07-03 09:15:00"},
      {"UTC", At(2026, 7, 3, 9, 0), -5, "2026-07-03 09:15:00"},
      {"UTC", At(2026, 7, 3, 9, 0), 3, "2026-07-03 09:00:03"},
      // The clocks go forward that night: tomorrow is the same clock time,
      // 23 hours later, not 24.
      {"Europe/Berlin", At(2026, 3, 28, 10, 0), kSnoozeTomorrow, "2026-03-29 10:00:00"},
      {"Europe/Berlin", At(2026, 3, 29, 1, 50), kSnooze15Minutes, "2026-03-29 03:05:00"},
  };
  for (const Case& c : cases) {
    ZoneScope zone(c.zone);
    EXPECT_EQ(Text(SnoozeDue(c.now, c.seconds)), c.due) << c.zone << " " << Text(c.now);
  }
}

TEST(SnoozeMarkTest, MarkedOnceAndUnmarkedBack) {
  EXPECT_EQ(MarkSnoozed("Mon  Jul 3, 2000 9:00 AM"), "(snoozed) Mon  Jul 3, 2000 9:00 AM");
  EXPECT_EQ(MarkSnoozed(MarkSnoozed("x")), "(snoozed) x");
  EXPECT_EQ(UnmarkSnoozed("(snoozed) x"), "x");
  EXPECT_EQ(UnmarkSnoozed("x"), "x");
}

class SnoozeStoreTest : public ::testing::Test {
 protected:
  std::string Path() const { return SnoozeTablePath(dir_.File("mindwick.db")); }
  void Add(const SystemTime& due, const std::string& message) {
    std::string reason;
    ASSERT_TRUE(AddSnooze(Path(), Snooze{due, "Mon  Jul 3, 2000 9:00 AM", message}, &reason))
        << reason;
  }
  ScratchDir dir_;
};

TEST_F(SnoozeStoreTest, BesideTheReminderTable) {
  EXPECT_EQ(Path(), dir_.File("mindwick-snooze.db"));
  EXPECT_TRUE(ListSnoozes(Path()).empty());  // no file yet
  EXPECT_FALSE(NextSnoozeDue(Path()));
}

TEST_F(SnoozeStoreTest, DueSnoozesAreTakenAndTheRestStay) {
  Add(At(2026, 7, 3, 9, 15), "tea");
  Add(At(2026, 7, 3, 9, 5), "standup");
  Add(At(2026, 7, 4, 9, 0), "tomorrow");
  EXPECT_EQ(Text(*NextSnoozeDue(Path())), "2026-07-03 09:05:00");

  EXPECT_TRUE(TakeDueSnoozes(Path(), At(2026, 7, 3, 9, 4, 59)).empty());
  std::vector<Snooze> due = TakeDueSnoozes(Path(), At(2026, 7, 3, 9, 15));
  ASSERT_EQ(due.size(), 2u);
  EXPECT_EQ(due[0].message, "tea");  // record order
  EXPECT_EQ(due[1].message, "standup");
  EXPECT_EQ(due[0].line, "Mon  Jul 3, 2000 9:00 AM");
  EXPECT_TRUE(TakeDueSnoozes(Path(), At(2026, 7, 3, 9, 15)).empty());  // taken once only

  // A restart reads what is left from the file.
  std::vector<Snooze> left = ListSnoozes(Path());
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].message, "tomorrow");
  EXPECT_EQ(Text(left[0].due), "2026-07-04 09:00:00");

  // Once every snooze is taken, the file is compacted back to its header.
  ASSERT_EQ(TakeDueSnoozes(Path(), At(2026, 7, 5, 0, 0)).size(), 1u);
  TableFile table(Path());
  ASSERT_TRUE(table.IsOpen());
  EXPECT_EQ(table.RecordCount(), 0);
}

TEST_F(SnoozeStoreTest, LongTextsAreCutToTheirColumns) {
  Add(At(2026, 7, 3, 9, 15), std::string(300, 'm'));
  std::string reason;
  ASSERT_TRUE(AddSnooze(Path(), Snooze{At(2026, 7, 3, 9, 15), std::string(40, 'l'), "x"}, &reason));
  std::vector<Snooze> all = ListSnoozes(Path());
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].message, std::string(127, 'm'));
  EXPECT_EQ(all[1].line, std::string(31, 'l'));
}

TEST_F(SnoozeStoreTest, AnotherTableUnderTheNameIsNeitherReadNorWritten) {
  TableFile reminders;
  ASSERT_GE(reminders.Create(Path(), ReminderColumns()), 0);
  std::string reason;
  EXPECT_FALSE(AddSnooze(Path(), Snooze{At(2026, 7, 3, 9, 15), "l", "m"}, &reason));
  EXPECT_EQ(reason, "it is no snooze table");
  EXPECT_TRUE(ListSnoozes(Path()).empty());
  EXPECT_TRUE(TakeDueSnoozes(Path(), At(2030, 1, 1, 0, 0)).empty());
}

TEST_F(SnoozeStoreTest, AnInterruptedCompactionIsFinishedBeforeAnAdd) {
  Add(At(2026, 7, 3, 9, 15), "kept");
  std::filesystem::rename(Path(), CompactionPathsFor(Path()).backup);
  Add(At(2026, 7, 3, 9, 30), "new");
  std::vector<Snooze> all = ListSnoozes(Path());
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].message, "kept");
}

}  // namespace
}  // namespace mindwick
