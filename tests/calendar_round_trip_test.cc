// A table holding every kind of reminder, exported and imported into an
// empty table, gives the same reminders byte for byte (LastDayDone aside,
// which a new reminder starts without).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "calendar/calendar_export.h"
#include "calendar/calendar_import.h"
#include "calendar/reminder_uid.h"
#include "reminders/reminder_entry.h"
#include "reminders/reminder_scan.h"
#include "tests/reminder_table_fixture.h"
#include "tests/scratch_dir.h"
#include "tests/support/fault_file_system.h"

namespace mindwick {
namespace {

TEST(CalendarRoundTripTest, EveryKindComesBackTheSame) {
  const std::string odd =
      "Tax, return; back\\slash\\n\nsecond line: \xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC";
  const std::string long_message = "\xC3\x9C" + std::string(124, 'y');  // 126 bytes
  const std::vector<ReminderEntry> entries = {
      {odd, SpecificDate, CalendarDate{2028, 2, 29}, "", "", "09:00"},
      {long_message, DayOfMonth, std::nullopt, "31", "", "23:59"},
      {"Bins", DayOfWeek, std::nullopt, "", "Sun", "00:00"},
      {"Bins", DayOfWeek, std::nullopt, "", "Sat", "19:30"},
      {"Pills", EveryDay, std::nullopt, "", "", "08:05"},
      {"Stand-up", EveryWeekday, std::nullopt, "", "", "12:59"},
      {"Stand-up", EveryWeekday, std::nullopt, "", "", "12:59"},  // a copy keeps its own UID
      {"Old", SpecificDate, CalendarDate{1901, 1, 1}, "", "", "07:00"},
  };
  std::vector<ReminderRow> rows;
  for (const ReminderEntry& entry : entries) {
    const BuiltReminder built = BuildReminderRow(entry);
    ASSERT_TRUE(built.Valid()) << entry.message;
    rows.push_back(built.row);
  }
  ScratchDir dir;
  ASSERT_TRUE(MakeReminderTable(dir.File("from.db"), rows));
  TableFile from(dir.File("from.db"));
  std::vector<ReminderRow> live;
  ASSERT_TRUE(ReadReminders(&from, &live));

  SystemTime today;  // Monday 1 March 2027: no 31st and no Sunday until later
  today.wYear = 2027;
  today.wMonth = 3;
  today.wDay = 1;
  today.wDayOfWeek = 1;
  const ExportResult exported = ExportCalendar(live, today, 1800000000);
  EXPECT_EQ(exported.exported, static_cast<int>(rows.size()));
  EXPECT_TRUE(exported.skipped.empty());
  EXPECT_NE(exported.text.find(ReminderUid(rows[5], 2)), std::string::npos);

  ASSERT_TRUE(MakeReminderTable(dir.File("to.db"), {}));
  TableFile to(dir.File("to.db"));
  const ImportResult imported = ImportCalendar(&to, exported.text, false, "");
  // The copy of "Stand-up" is the same reminder, so it is not added twice.
  EXPECT_EQ(imported.outcome, ImportOutcome::kSomeSkipped);
  EXPECT_EQ(imported.skipped, std::vector<std::string>{"\"Stand-up\": it is in the table already"});
  std::vector<ReminderRow> back;
  ASSERT_TRUE(ReadReminders(&to, &back));
  rows.erase(rows.begin() + 6);
  ASSERT_EQ(back.size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    uint8_t want[kReminderRowSize], got[kReminderRowSize];
    EncodeRow(rows[i], want);
    EncodeRow(back[i], got);
    EXPECT_EQ(std::memcmp(want, got, kReminderRowSize), 0) << rows[i].Message();
  }
}

// A walk of the table that stops at a record it cannot read is no end of the
// table: the export must not write part of the reminders as the whole, and
// the import must not check for duplicates against part of them.
TEST(CalendarRoundTripTest, AWalkThatEndsEarlyIsAnError) {
  ScratchDir dir;
  const std::string path = dir.File("from.db");
  ASSERT_TRUE(MakeReminderTable(
      path, {Reminder("Pills", 8, 0), Reminder("Bins", 19, 30), Reminder("Tea", 16, 0)}));
  ExportResult exported;
  SystemTime today;
  today.wYear = 2027;
  today.wMonth = 3;
  today.wDay = 1;
  today.wDayOfWeek = 1;
  const std::string bins_again = ExportCalendar({Reminder("Bins", 19, 30)}, today, 1800000000).text;
  for (const bool importing : {false, true}) {
    SCOPED_TRACE(importing ? "import" : "export");
    testing::FaultFileSystem fs;
    TableFile table(path, &fs);
    ASSERT_TRUE(table.IsOpen());
    ASSERT_EQ(table.SetReadCache(0), 0);          // one read per record
    fs.FailAt(testing::FsOp::kRead, 2, -1, EIO);  // the first record reads, the rest not
    if (importing) {
      const ImportResult imported = ImportCalendar(&table, bins_again, false, "");
      EXPECT_EQ(imported.outcome, ImportOutcome::kTableFailed);
    } else {
      EXPECT_FALSE(ExportTable(&table, today, 1800000000, &exported));
      EXPECT_EQ(exported.exported, 0);
    }
    EXPECT_EQ(table.LastError(), 1203);
    EXPECT_EQ(table.LastOsError(), EIO);
  }
  EXPECT_EQ(ReadReminders(path).size(), 3u);
}

// The export's working file is new, unpredictable and made without following
// a link: a link planted under the old fixed name ("<out>.part") or any
// other does not get the calendar. The file is synced and renamed into place,
// readable by its owner alone when new; nothing is left beside it.
TEST(CalendarRoundTripTest, TheExportsWorkingFileFollowsNoLink) {
  ScratchDir dir;
  const std::string out = dir.File("out.ics");
  const std::string victim = dir.File("victim");
  {
    std::ofstream v(victim);
    v << "keep";
  }
  std::filesystem::create_symlink(victim, out + ".part");
  std::string why;
  ASSERT_TRUE(WriteCalendarFile(out, "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n", &why)) << why;
  std::ifstream v(victim);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(v), {}), "keep");
  EXPECT_FALSE(std::filesystem::is_symlink(out));
  std::ifstream o(out);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(o), {}),
            "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n");
  struct stat st {};
  ASSERT_EQ(::stat(out.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  int entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
    static_cast<void>(e);
    ++entries;
  }
  EXPECT_EQ(entries, 3) << "out.ics, the victim and the planted link only";
  EXPECT_EQ(ExportWorkingName(out), dir.File(".out.ics.export-XXXXXX"));
  // A directory it cannot write to: a reason, and nothing made.
  EXPECT_FALSE(WriteCalendarFile(dir.File("no/such/dir/out.ics"), "x", &why));
  EXPECT_EQ(why, "cannot be written: No such file or directory");
}

// Reminders past the five kinds (rules, whole days, warnings, skipped days,
// zones) exported and imported into an empty table come back the same, row
// and rule; the same rule with its parts in another order is the same
// reminder to the duplicate check.
TEST(CalendarRoundTripTest, RuleRemindersComeBackTheSame) {
  const auto rule_row = [](const char* message, int y, int m, int d, int hour, int minute) {
    ReminderEntry entry{message, SpecificDate, CalendarDate{y, m, d}, "", "", ""};
    char time[8];
    std::snprintf(time, sizeof time, "%02d:%02d", hour, minute);
    entry.time = time;
    BuiltReminder built = BuildReminderRow(entry);
    built.row.frequency = ByRule;
    return built.row;
  };
  ReminderRule fortnight;
  fortnight.rrule = "FREQ=WEEKLY;INTERVAL=2;BYDAY=TU";
  fortnight.warnings = {15};
  fortnight.except = {{2027, 1, 19}};
  ReminderRule birthday;
  birthday.rrule = "FREQ=YEARLY";
  birthday.all_day = true;
  birthday.warnings = {1440};
  ReminderRule new_york;
  new_york.rrule = "FREQ=WEEKLY;BYDAY=MO,WE";
  new_york.zone = "America/New_York";
  new_york.except = {{2027, 1, 11}};
  ReminderRule utc;
  utc.rrule = "FREQ=MONTHLY;BYDAY=-1FR";
  utc.zone = "UTC";
  ReminderRule ten;
  ten.rrule = "FREQ=DAILY;COUNT=10;INTERVAL=3";
  ReminderRule whole_day;
  whole_day.all_day = true;
  ReminderRule warned;
  warned.warnings = {5, 60, 1440, 40320};
  std::vector<ReminderRow> rows = {
      rule_row("Review", 2026, 1, 6, 9, 30),
      rule_row("Birthday", 1980, 3, 14, 0, 0),
      rule_row("Stand-up", 2027, 1, 4, 9, 0),
      rule_row("Sync", 2027, 1, 29, 6, 0),
      rule_row("Ten times", 2027, 3, 1, 20, 0),
      rule_row("Christmas", 2027, 12, 25, 0, 0),
      Reminder("Pills", 8, 30),
  };
  rows[5].frequency = SpecificDate;
  const std::vector<ReminderRule> rules = {fortnight, birthday,  new_york, utc,
                                           ten,       whole_day, warned};
  SystemTime today{};
  today.wYear = 2026;
  today.wMonth = 12;
  today.wDay = 17;
  const ExportResult exported = ExportCalendar(rows, today, 1800000000, nullptr, &rules);
  ASSERT_EQ(exported.exported, static_cast<int>(rows.size()));
  EXPECT_NE(exported.text.find("DTSTART;TZID=America/New_York:20270104T090000"), std::string::npos);
  EXPECT_NE(exported.text.find("DTSTART;VALUE=DATE:19800314"), std::string::npos);
  EXPECT_NE(exported.text.find("TRIGGER:-PT15M"), std::string::npos);

  ScratchDir dir;
  ASSERT_TRUE(MakeRecordTable(dir.File("to.db"), {}));
  TableFile to(dir.File("to.db"));
  const ImportResult imported = ImportCalendar(&to, exported.text, false, "");
  EXPECT_EQ(imported.outcome, ImportOutcome::kAllImported);
  const std::vector<ReminderRecord> back = ReadRecords(dir.File("to.db"));
  ASSERT_EQ(back.size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].Message());
    uint8_t want[kReminderRowSize], got[kReminderRowSize];
    EncodeRow(rows[i], want);
    EncodeRow(back[i].row, got);
    EXPECT_EQ(std::memcmp(want, got, kReminderRowSize), 0);
    EXPECT_EQ(back[i].rule, rules[i]);
  }
  EXPECT_EQ(ReminderContentKey(rows[0], fortnight), ReminderContentKey(rows[0], [&] {
              ReminderRule other = fortnight;
              other.rrule = "FREQ=WEEKLY;BYDAY=TU;INTERVAL=2";
              return other;
            }()));
  EXPECT_NE(ReminderContentKey(rows[0], fortnight), ReminderContentKey(rows[0], ten));
}

}  // namespace
}  // namespace mindwick
