#include "reminders/snooze_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "reminders/reminder_row.h"
#include "reminders/snooze_keeper.h"
#include "table/compaction_paths.h"
#include "tests/scratch_dir.h"
#include "tests/support/fault_file_system.h"

namespace mindwick {
namespace {

using testing::FaultFileSystem;
using testing::FsOp;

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
      // The clocks go back at 03:00 summer time: 15 real minutes after 02:50
      // summer time is 02:05 winter time, not 03:05 (75 minutes). Without
      // the clock's moment the earlier 02:50 is taken.
      {"Europe/Berlin", At(2026, 10, 25, 2, 50), kSnooze15Minutes, "2026-10-25 02:05:00"},
      {"Europe/Berlin", At(2026, 10, 25, 2, 30), kSnooze1Hour, "2026-10-25 02:30:00"},
      {"Europe/Berlin", At(2026, 10, 25, 1, 55), kSnooze15Minutes, "2026-10-25 02:10:00"},
      {"Europe/Berlin", At(2026, 10, 24, 10, 0), kSnoozeTomorrow, "2026-10-25 10:00:00"},
  };
  for (const Case& c : cases) {
    ZoneScope zone(c.zone);
    EXPECT_EQ(Text(SnoozeDue(c.now, c.seconds)), c.due) << c.zone << " " << Text(c.now);
  }
}

// In the repeated hour the clock's own moment says which 02:50 it is.
TEST(SnoozeDueTest, TheClocksMomentTellsTheRepeatedHourApart) {
  ZoneScope zone("Europe/Berlin");
  const std::time_t first = 1792889400;     // 2026-10-25 00:50 UTC: 02:50 summer time
  const std::time_t second = first + 3600;  // 01:50 UTC: 02:50 winter time
  const SystemTime local = At(2026, 10, 25, 2, 50);
  EXPECT_EQ(Text(SnoozeDue(local, kSnooze15Minutes, first)), "2026-10-25 02:05:00");
  EXPECT_EQ(Text(SnoozeDue(local, kSnooze15Minutes, second)), "2026-10-25 03:05:00");
  // A moment that is not this local time (a slow clock) is not used.
  EXPECT_EQ(Text(SnoozeDue(local, kSnooze15Minutes, second + 600)), "2026-10-25 02:05:00");
}

TEST(SnoozeMarkTest, MarkedOnceAndUnmarkedBack) {
  EXPECT_EQ(MarkSnoozed("Mon  Jul 3, 2000 9:00 AM"), "(snoozed) Mon  Jul 3, 2000 9:00 AM");
  EXPECT_EQ(MarkSnoozed(MarkSnoozed("x")), "(snoozed) x");
  EXPECT_EQ(UnmarkSnoozed("(snoozed) x"), "x");
  EXPECT_EQ(UnmarkSnoozed("x"), "x");
  // A missed alarm, snoozed, keeps its plain line: it fits the Line column.
  EXPECT_EQ(UnmarkSnoozed("Missed: Sun  Dec 13, 2026 11:59 PM"), "Sun  Dec 13, 2026 11:59 PM");
  EXPECT_EQ(UnmarkSnoozed("Missed: (snoozed) x"), "x");
  EXPECT_EQ(MarkSnoozed("Missed: x"), "(snoozed) x");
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
  SnoozeKeeper keeper(Path());
  EXPECT_FALSE(keeper.NextDue());
  EXPECT_TRUE(keeper.TakeDue(At(2026, 7, 3, 9, 0)).now.empty());
  EXPECT_EQ(keeper.Trouble(), "");
  // Made with the first snooze, readable by the owner alone.
  Add(At(2026, 7, 3, 9, 30), "tea");
  struct stat st {};
  ASSERT_EQ(::stat(Path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

std::vector<std::string> Messages(const std::vector<Alarm>& alarms) {
  std::vector<std::string> out;
  for (const Alarm& alarm : alarms) out.push_back(alarm.message);
  return out;
}

TEST_F(SnoozeStoreTest, DueSnoozesAreTakenOnceAndTheRestStay) {
  Add(At(2026, 7, 3, 9, 15), "tea");
  Add(At(2026, 7, 3, 9, 5), "standup");
  Add(At(2026, 7, 4, 9, 0), "tomorrow");
  SnoozeKeeper keeper(Path());
  EXPECT_EQ(Text(*keeper.NextDue()), "2026-07-03 09:05:00");

  EXPECT_TRUE(keeper.TakeDue(At(2026, 7, 3, 9, 4, 59)).now.empty());
  SnoozeKeeper::Due due = keeper.TakeDue(At(2026, 7, 3, 9, 15));
  EXPECT_EQ(Messages(due.now), (std::vector<std::string>{"tea", "standup"}));  // record order
  EXPECT_TRUE(due.missed.empty());
  EXPECT_EQ(due.now[0].line, "(snoozed) Mon  Jul 3, 2000 9:00 AM");
  EXPECT_TRUE(due.now[0].snoozed);
  EXPECT_FALSE(due.now[0].missed);
  EXPECT_TRUE(keeper.TakeDue(At(2026, 7, 3, 9, 15)).now.empty());  // taken once only

  // A restart reads what is left from the file.
  std::vector<Snooze> left = ListSnoozes(Path());
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].message, "tomorrow");
  EXPECT_EQ(Text(left[0].due), "2026-07-04 09:00:00");

  // Once every snooze is taken, the file is compacted back to its header.
  EXPECT_EQ(SnoozeKeeper(Path()).TakeDue(At(2026, 7, 4, 9, 0)).now.size(), 1u);
  TableFile table(Path());
  ASSERT_TRUE(table.IsOpen());
  EXPECT_EQ(table.RecordCount(), 0);
}

// The catch-up's rule: a snooze due on an earlier day than now is missed,
// one due today comes back as an ordinary alarm, however late.
TEST_F(SnoozeStoreTest, ASnoozeDueOnAnEarlierDayIsMissedAndStaysUntilShown) {
  Add(At(2026, 7, 2, 23, 59), "late last night");
  Add(At(2026, 7, 3, 0, 0), "just after midnight");
  Add(At(2026, 6, 30, 12, 0), "days ago");
  SnoozeKeeper keeper(Path());
  SnoozeKeeper::Due due = keeper.TakeDue(At(2026, 7, 3, 10, 0));
  EXPECT_EQ(Messages(due.now), (std::vector<std::string>{"just after midnight"}));
  ASSERT_EQ(Messages(due.missed), (std::vector<std::string>{"late last night", "days ago"}));
  const Alarm& missed = due.missed[0];
  EXPECT_TRUE(missed.missed);
  EXPECT_TRUE(missed.snoozed);
  EXPECT_EQ(missed.line, "Missed: (snoozed) Mon  Jul 3, 2000 9:00 AM");
  EXPECT_EQ(missed.when, "(snoozed) Mon  Jul 3, 2000 9:00 AM");
  EXPECT_EQ(Text(missed.due_at), "2026-07-02 23:59:00");

  // Handed on, they are not handed on again, and the timer waits for none.
  EXPECT_TRUE(keeper.TakeDue(At(2026, 7, 3, 10, 1)).missed.empty());
  EXPECT_FALSE(keeper.NextDue());
  // Until shown they stay in the table: an exit now keeps them for the next start.
  EXPECT_EQ(ListSnoozes(Path()).size(), 2u);
  EXPECT_EQ(SnoozeKeeper(Path()).TakeDue(At(2026, 7, 3, 10, 1)).missed.size(), 2u);
  keeper.Shown(due.missed[1]);
  ASSERT_EQ(ListSnoozes(Path()).size(), 1u);
  EXPECT_EQ(ListSnoozes(Path())[0].message, "late last night");
  keeper.Shown(due.missed[0]);
  EXPECT_TRUE(ListSnoozes(Path()).empty());
}

// A snooze that cannot be stored says why in the words the user can act on:
// the table's error and the operating system's reason.
TEST_F(SnoozeStoreTest, AFailedAddSaysTheSystemsReason) {
  for (const bool exists : {false, true}) {
    SCOPED_TRACE(exists ? "append to the table" : "create the table");
    std::filesystem::remove(Path());
    if (exists) Add(At(2026, 7, 3, 9, 5), "standup");
    FaultFileSystem fs;
    fs.FailAt(FsOp::kWrite, 0, -1, ENOSPC);
    std::string reason;
    EXPECT_FALSE(AddSnooze(Path(), Snooze{At(2026, 7, 3, 9, 15), "l", "m"}, &reason, &fs));
    EXPECT_NE(reason.find(": No space left on device"), std::string::npos) << reason;
    fs.Disarm();
  }
}

// A snooze whose row cannot be deleted fires once; the delete is retried
// quietly and the trouble is told until it works.
TEST_F(SnoozeStoreTest, AFailedDeleteFiresOnceAndIsRetried) {
  Add(At(2026, 7, 3, 9, 5), "standup");
  Add(At(2026, 7, 3, 11, 0), "later");
  FaultFileSystem fs;
  SnoozeKeeper keeper(Path(), &fs);
  fs.FailAt(FsOp::kWrite, 0, -1, ENOSPC);
  EXPECT_EQ(keeper.TakeDue(At(2026, 7, 3, 9, 10)).now.size(), 1u);
  EXPECT_TRUE(keeper.HasFailedDeletes());
  EXPECT_EQ(keeper.Trouble(), "Mindwick cannot write mindwick-snooze.db: No space left on device");
  for (int pass = 0; pass < 3; ++pass) {
    keeper.RetryDeletes();
    EXPECT_TRUE(keeper.TakeDue(At(2026, 7, 3, 9, 11 + pass)).now.empty()) << pass;
  }
  EXPECT_EQ(ListSnoozes(Path()).size(), 2u);
  EXPECT_EQ(Text(*keeper.NextDue()), "2026-07-03 11:00:00");  // the fired one is not waited for

  fs.Disarm();
  keeper.RetryDeletes();
  EXPECT_FALSE(keeper.HasFailedDeletes());
  EXPECT_EQ(keeper.Trouble(), "");
  ASSERT_EQ(ListSnoozes(Path()).size(), 1u);
  EXPECT_EQ(ListSnoozes(Path())[0].message, "later");

  // The same for a missed snooze deleted when it is shown.
  Add(At(2026, 7, 1, 8, 0), "missed");
  SnoozeKeeper::Due due = keeper.TakeDue(At(2026, 7, 3, 9, 20));
  ASSERT_EQ(due.missed.size(), 1u);
  fs.FailAt(FsOp::kWrite, 0, -1, EIO);
  keeper.Shown(due.missed[0]);
  EXPECT_EQ(keeper.Trouble(), "Mindwick cannot write mindwick-snooze.db: Input/output error");
  EXPECT_TRUE(keeper.TakeDue(At(2026, 7, 3, 9, 21)).missed.empty());
  fs.Disarm();
  keeper.RetryDeletes();
  EXPECT_EQ(keeper.Trouble(), "");
  EXPECT_EQ(ListSnoozes(Path()).size(), 1u);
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
  SnoozeKeeper keeper(Path());
  EXPECT_TRUE(keeper.TakeDue(At(2030, 1, 1, 0, 0)).now.empty());
  EXPECT_EQ(keeper.Trouble(), "");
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
