// mindwick-table list, scan and add, run in process through ToolMain, and
// the table lock every command takes.
#include "tools/reminder_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "reminders/last_pass.h"
#include "reminders/snooze_store.h"
#include "reminders/table_busy_flag.h"
#include "tests/reminder_entry_cases.h"
#include "tests/reminder_table_fixture.h"
#include "tests/scratch_dir.h"
#include "tests/support/fault_file_system.h"
#include "tools/table_tool.h"

namespace mindwick {
namespace {

struct ToolRun {
  int status;
  std::string out;
  std::string err;
};

// Runs one command line in process with an empty standard input. Both streams are kept apart, so a
// test can compare a listing exactly and still look at the error text on its own.
ToolRun Tool(std::vector<std::string> args) {
  std::istringstream in;
  std::ostringstream out, err;
  const int status = ToolMain(args, in, out, err);
  return {status, out.str(), err.str()};
}

// Gives each test an empty reminder table in a scratch directory. The assertion in SetUp is fatal
// on purpose: when the table cannot be made, the framework skips the test body instead of
// reporting a string of misleading failures.
class ReminderCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(MakeReminderTable(table_, {})); }
  // Takes its options by value because it puts the command and the table path in front of them.
  // The caller's vector keeps its own indexes, which the loops over refused cases rely on when
  // they print c[1] or c[5].
  ToolRun Add(std::vector<std::string> options) {
    options.insert(options.begin(), {"add", table_});
    return Tool(options);
  }
  // Must stay declared before table_, whose initializer calls File() on it; members are
  // initialized in order of declaration.
  ScratchDir dir_;
  std::string table_ = dir_.File("mindwick.db");
};

TEST_F(ReminderCommandsTest, AddEveryKindAndListThem) {
  EXPECT_EQ(Add({"--message", "Tax", "--time", "09:00", "--date", "2001-03-03"}).status, 0);
  EXPECT_EQ(Add({"--message", "Rent", "--time", "8:05", "--day-of-month", "22"}).status, 0);
  EXPECT_EQ(Add({"--message", "Bins", "--time", "19:30", "--weekday", "thu"}).status, 0);
  // The tab in this message must be listed as a backslash and a t, or it would read as one more
  // column. The time 00:00 covers midnight, which the 12-hour clock shows as 12:00 AM.
  EXPECT_EQ(Add({"--message", "Pills\there", "--time", "00:00", "--every-day"}).status, 0);
  // The options come in another order here, to show that add does not depend on their positions.
  EXPECT_EQ(Add({"--every-weekday", "--time", "12:59", "--message", "Stand-up"}).status, 0);
  const ToolRun list = Tool({"list", table_});
  EXPECT_EQ(list.status, 0);
  // The second column is 0 for the dated reminder and 2 for the four that repeat. 12:59 stays
  // 12:59 PM, while 19:30 loses twelve hours and becomes 7:30 PM.
  EXPECT_EQ(list.out,
            "0\t0\tTax\tMar 3rd, 2001\t9:00 AM\n"
            "1\t2\tRent\tEvery 22nd\t8:05 AM\n"
            "2\t2\tBins\tThursdays\t7:30 PM\n"
            "3\t2\tPills\\there\tEveryday\t12:00 AM\n"
            "4\t2\tStand-up\tWeekdays\t12:59 PM\n");
}

TEST_F(ReminderCommandsTest, PendingSnoozesAreListedAfterTheReminders) {
  EXPECT_EQ(Add({"--message", "Tax", "--time", "09:00", "--date", "2001-03-03"}).status, 0);
  SystemTime due;
  due.wYear = 2026;
  due.wMonth = 7;
  due.wDay = 3;
  due.wHour = 9;
  due.wMinute = 5;
  due.wSecond = 7;
  std::string reason;
  // The snooze goes straight into the store whose path is derived from the table's, with no tool
  // command involved, so this also checks that list looks for it there.
  ASSERT_TRUE(
      AddSnooze(SnoozeTablePath(table_), {due, "Fri  Jul 3, 2026 9:00 AM", "Tea\tnow"}, &reason));
  const ToolRun list = Tool({"list", table_});
  EXPECT_EQ(list.status, 0);
  // A snoozed line has a word where the others have a record number. Its due moment is written
  // with seconds on the 24-hour clock, and the message comes before the text of the occurrence,
  // the reverse of the order in which AddSnooze was given them.
  EXPECT_EQ(list.out,
            "0\t0\tTax\tMar 3rd, 2001\t9:00 AM\n"
            "snoozed\t2026-07-03 09:05:07\tTea\\tnow\tFri  Jul 3, 2026 9:00 AM\n");
}

TEST_F(ReminderCommandsTest, AddBuildsTheRowAsTheFormDoes) {
  const std::string long_message(130, 'x');
  ASSERT_EQ(Add({"--message", long_message, "--time", "07:45", "--weekday", "Sun"}).status, 0);
  // The leading blank and the trailing letters are accepted: the number is read as the C library
  // reads one, so " 7th" gives 7.
  ASSERT_EQ(Add({"--message", "d", "--time", "07:45", "--day-of-month", " 7th"}).status, 0);
  const std::vector<ReminderRow> rows = ReadReminders(table_);
  ASSERT_EQ(rows.size(), 2u);
  ReminderRow expected;  // all zero, then the rules of the kind
  expected.frequency = DayOfWeek;
  expected.SetMessage(std::string(126, 'x'));
  // A weekday is stored as 32 plus its number, counted from Sunday as 0, so Sunday gives 32 and
  // Thursday would give 36. The number by itself goes into day_number.
  expected.day = 32;
  expected.day_number = 0;
  expected.hour = 7;
  expected.minute = 45;
  // Comparing the encoded rows covers the fields not named here as well, so a stray value in the
  // dates or the done marker would fail the test too.
  uint8_t want[kReminderRowSize], got[kReminderRowSize];
  EncodeRow(expected, want);
  EncodeRow(rows[0], got);
  EXPECT_EQ(std::vector<uint8_t>(got, got + kReminderRowSize),
            std::vector<uint8_t>(want, want + kReminderRowSize));
  // For a day of the month both fields hold the same number, unlike the weekday row above.
  EXPECT_EQ(rows[1].day_number, 7);
  EXPECT_EQ(rows[1].day, 7);
  EXPECT_EQ(rows[1].last_day_done, 0);
}

TEST_F(ReminderCommandsTest, AddStoresWhatTheFormStoresForEveryEntryCase) {
  // The cases share one table, so the accepted rows pile up and each case is judged by how the row
  // count changes.
  for (const EntryCase& c : EntryCases()) {
    SCOPED_TRACE(c.name);
    char time[8];
    // The two-digit form needs five characters and the terminating zero, which fits the eight
    // bytes for any hour and minute of a day.
    std::snprintf(time, sizeof time, "%02d:%02d", c.hour, c.minute);
    std::vector<std::string> options = {"--message", c.message, "--time", time};
    // The value is passed on as it stands, even when it is empty: the case with no date chosen
    // becomes --date with an empty string and must be refused as a bad value, not as a missing
    // option.
    switch (c.kind) {
      case SpecificDate:
        options.insert(options.end(), {"--date", c.value});
        break;
      case DayOfMonth:
        options.insert(options.end(), {"--day-of-month", c.value});
        break;
      case DayOfWeek:
        options.insert(options.end(), {"--weekday", c.value});
        break;
      // The two kinds left take no value, so a single flag is added.
      default:
        options.push_back(c.kind == EveryDay ? "--every-day" : "--every-weekday");
    }
    const size_t before = ReadReminders(table_).size();
    const ToolRun run = Add(options);
    const std::vector<ReminderRow> rows = ReadReminders(table_);
    // A refusal must leave the row count as it was; the status alone would not show a row written
    // before the check failed.
    if (!c.stored) {
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(rows.size(), before);
      continue;
    }
    // Fatal, because rows.back() below means the new row only if one was really added. The error
    // text is printed to tell why a case was turned down.
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(rows.size(), before + 1);
    EXPECT_EQ(RowBytes(rows.back()), RowBytes(*c.stored));
  }
}

TEST_F(ReminderCommandsTest, InvalidInputIsRefusedAndNothingWritten) {
  // Each line is complete and differs in one bad value. 257 is there because it is 1 modulo 256: a
  // range check made after narrowing to a byte would let it pass.
  const std::vector<std::vector<std::string>> cases = {
      {"--message", "", "--time", "09:00", "--every-day"},
      {"--message", "m", "--time", "09:00", "--day-of-month", "0"},
      {"--message", "m", "--time", "09:00", "--day-of-month", "32"},
      {"--message", "m", "--time", "09:00", "--day-of-month", "-5"},
      {"--message", "m", "--time", "09:00", "--day-of-month", "x7"},
      {"--message", "m", "--time", "09:00", "--day-of-month", ""},
      {"--message", "m", "--time", "09:00", "--day-of-month", "257"},
      {"--message", "m", "--time", "09:00", "--weekday", "Sunday"},
      {"--message", "m", "--time", "09:00", "--weekday", " "},
      {"--message", "m", "--time", "09:00", "--date", "2001-02-29"},
      {"--message", "m", "--time", "09:00", "--date", "2000-13-01"},
      {"--message", "m", "--time", "09:00", "--date", "5 July"},
      {"--message", "m", "--time", "24:00", "--every-day"},
      {"--message", "m", "--time", "9", "--every-day"},
  };
  const std::string form_text =
      "mindwick-table: Invalid data! Please make sure all fields are filled in correctly: ";
  for (const auto& c : cases) {
    const ToolRun run = Add(c);
    // Index 5 is the value of the kind option. The --every-day cases have five elements, so they
    // fall back to index 4, the flag itself, to stay inside the vector.
    EXPECT_EQ(run.status, 1) << c[1] << " " << c[5 < c.size() ? 5 : 4];
    // The form's text on one line, then the value and the rule it broke.
    EXPECT_EQ(run.err.rfind(form_text, 0), 0u) << run.err;
    // The first line break must be the last character, which makes the message a single line. An
    // empty text would meet this condition too, since npos equals 0 - 1; the prefix check above
    // excludes that.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
  // Checked once after the loop: a row written by any of the cases would still be there.
  EXPECT_TRUE(ReadReminders(table_).empty());
}

TEST_F(ReminderCommandsTest, InvalidAddNamesTheValueAndTheRule) {
  const std::string form_text =
      "mindwick-table: Invalid data! Please make sure all fields are filled in correctly: ";
  // These pairs are compared with the whole error text, so the wording is fixed to the letter. An
  // empty message is shown as a pair of quotes, and the range of days follows the month given, 28
  // for February 2001.
  const struct {
    std::vector<std::string> options;
    std::string names;
  } cases[] = {
      {{"--message", "m", "--time", "25:00", "--every-day"},
       "--time 25:00: hours run from 00 to 23"},
      {{"--message", "m", "--time", "9:60", "--every-day"},
       "--time 9:60: minutes run from 00 to 59"},
      {{"--message", "m", "--time", "9", "--every-day"}, "--time 9: times are written HH:MM"},
      {{"--message", "", "--time", "09:00", "--every-day"}, "--message \"\": a message is needed"},
      {{"--message", "m", "--time", "09:00", "--date", "2001-02-29"},
       "--date 2001-02-29: days of that month run from 01 to 28"},
      {{"--message", "m", "--time", "09:00", "--date", "5 July"},
       "--date 5 July: dates are written YYYY-MM-DD"},
      {{"--message", "m", "--time", "09:00", "--day-of-month", "32"},
       "--day-of-month 32: days of the month run from 1 to 31"},
      {{"--message", "m", "--time", "09:00", "--weekday", "Sunday"},
       "--weekday Sunday: weekdays are Mon, Tue, Wed, Thu, Fri, Sat and Sun"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Add(c.options).err, form_text + c.names + "\n");
  }
}

// Rules, whole days, warnings ahead and the repeat: refused with the
// form's text and what is wrong, listed raw, scanned as the program scans.
TEST_F(ReminderCommandsTest, RulesWarningsAndWholeDays) {
  const std::string form_text =
      "mindwick-table: Invalid data! Please make sure all fields are filled in correctly: ";
  const struct {
    std::vector<std::string> options;
    std::string names;
  } refused[] = {
      {{"--rule", "FREQ=HOURLY", "--start", "2027-01-05"},
       "--rule FREQ=HOURLY: FREQ=HOURLY is not DAILY, WEEKLY, MONTHLY or YEARLY"},
      {{"--rule", "FREQ=WEEKLY;BYDAY=XX", "--start", "2027-01-05"},
       "--rule FREQ=WEEKLY;BYDAY=XX: BYDAY=XX is not understood"},
      {{"--rule", "FREQ=DAILY", "--start", "2027-02-30"},
       "--start 2027-02-30: days of that month run from 01 to 28"},
      {{"--every-day", "--before", "15x"},
       "--before 15x: wants a duration such as 15m, 2h or 1d, up to 28d"},
      {{"--every-day", "--repeat", "2d"},
       "--repeat 2d: wants a duration such as 5m or 1h, up to 24h"},
  };
  // The options that are the same in each case go first, then those under test, so a refusal can
  // come only from the rule, the start or the duration.
  for (const auto& c : refused) {
    std::vector<std::string> options = {"--message", "m", "--time", "09:00"};
    options.insert(options.end(), c.options.begin(), c.options.end());
    const ToolRun run = Add(options);
    EXPECT_EQ(run.status, 1) << c.names;
    EXPECT_EQ(run.err, form_text + c.names + "\n");
  }
  // A missing --start makes the command line incomplete, so the status is 64, while a value that
  // breaks a rule gives 1.
  EXPECT_EQ(Add({"--message", "m", "--time", "09:00", "--rule", "FREQ=DAILY"}).status, 64)
      << "a rule needs its first day";
  EXPECT_TRUE(ReadRecords(table_).empty()) << "nothing refused was written";

  // The warnings are given with the longer one first. They are stored in minutes in ascending
  // order, 15 and then 24 * 60 = 1440, as checked below.
  ASSERT_EQ(
      Add({"--message", "Lunch", "--time", "12:00", "--rule", "FREQ=WEEKLY;INTERVAL=2;BYDAY=TU",
           "--start", "2027-01-05", "--before", "1d", "--before", "15m", "--repeat", "10m"})
          .status,
      0);
  // An all-day reminder is added without --time.
  ASSERT_EQ(Add({"--message", "Ana", "--all-day", "--rule", "FREQ=YEARLY", "--start", "1990-01-05"})
                .status,
            0);
  const std::vector<ReminderRecord> recs = ReadRecords(table_);
  ASSERT_EQ(recs.size(), 2u);
  EXPECT_EQ(recs[0].row.frequency, ByRule);
  EXPECT_EQ(recs[0].rule.warnings, (std::vector<int>{15, 1440}));
  EXPECT_EQ(recs[0].rule.repeat_minutes, 10);
  EXPECT_TRUE(recs[1].rule.all_day);
  // The all-day reminder keeps its last tab with nothing after it, so each line has the same
  // number of columns.
  EXPECT_EQ(Tool({"list", table_}).out,
            "0\t2\tLunch\tEvery 2 weeks on Tue\t12:00 PM\n"
            "1\t2\tAna\tEvery year on Jan 5th\t\n");

  // The day before: the one-day warning; then the quarter-hour warning
  // (10 minutes left) and the birthday at 09:00, in record order; the lunch;
  // a week later nothing (every 2 weeks).
  EXPECT_EQ(Tool({"scan", table_, "--at", "2027-01-04 12:00"}).out,
            "Due Tue  Jan 5, 2027 12:00 PM\tLunch\n");
  // The 15-minute warning fell due at 11:45, but the text counts from the moment of the scan and
  // says 10 minutes.
  EXPECT_EQ(Tool({"scan", table_, "--at", "2027-01-05 11:50"}).out,
            "In 10 minutes: Tue  Jan 5, 2027 12:00 PM\tLunch\nTue  Jan 5, 2027 9:00 AM\tAna\n");
  EXPECT_EQ(Tool({"scan", table_, "--at", "2027-01-05 11:55"}).out, "") << "each warning once";
  EXPECT_EQ(Tool({"scan", table_, "--at", "2027-01-05 12:00"}).out,
            "Tue  Jan 5, 2027 12:00 PM\tLunch\n");
  EXPECT_EQ(Tool({"scan", table_, "--at", "2027-01-12 12:00"}).out, "");
  // Away over the next warnings and the lunch itself: only the lunch, missed.
  EXPECT_EQ(Tool({"scan", table_, "--at", "2027-01-20 08:00", "--since", "2027-01-12 12:00"}).out,
            "Missed: Tue  Jan 19, 2027 12:00 PM\tLunch\n");

  // An edit to another rule keeps the rest.
  const ToolRun edit = Tool({"edit", table_, "0", "--rule", "FREQ=MONTHLY;BYDAY=-1FR", "--start",
                             "2027-01-29", "--before", "none"});
  EXPECT_EQ(edit.status, 0) << edit.err;
  const ReminderRecord edited = ReadRecords(table_)[0];
  EXPECT_EQ(edited.rule.rrule, "FREQ=MONTHLY;BYDAY=-1FR");
  EXPECT_TRUE(edited.rule.warnings.empty());
  EXPECT_EQ(edited.rule.repeat_minutes, 10);
  // The day in the row follows the new start. 2027-01-29 is itself the last Friday of its month,
  // so it fits the rule.
  EXPECT_EQ(edited.row.day, 29);

  // A time given alone makes the birthday a reminder of that time.
  ASSERT_EQ(Tool({"edit", table_, "1", "--time", "07:30"}).status, 0);
  const ReminderRecord timed = ReadRecords(table_)[1];
  EXPECT_FALSE(timed.rule.all_day);
  EXPECT_EQ(timed.row.hour, 7);
  EXPECT_EQ(timed.row.minute, 30);
  // The leading line break ties the match to the start of the second line.
  EXPECT_NE(Tool({"list", table_}).out.find("\n1\t2\tAna\tEvery year on Jan 5th\t7:30 AM\n"),
            std::string::npos);
}

TEST_F(ReminderCommandsTest, AddSaysWhereItCutTheMessage) {
  std::string message = "x";
  // One byte and 42 characters of three bytes make 127. A cut at 126 would leave two bytes of the
  // last character, so the message goes back to 1 + 41 * 3 = 124.
  for (int i = 0; i < 42; ++i) message += "\xE2\x82\xAC";  // 127 bytes
  const ToolRun run = Add({"--message", message, "--time", "09:00", "--every-day"});
  // Shortening is reported but does not count as a failure.
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err,
            "mindwick-table: --message is longer than 126 bytes; stored its first 124 bytes, "
            "cut at a character boundary\n");
  // Exactly 126 bytes is still within the limit and gives no notice.
  EXPECT_EQ(Add({"--message", std::string(126, 'y'), "--time", "09:00", "--every-day"}).err, "");
}

TEST_F(ReminderCommandsTest, CommandLinesNotUnderstood) {
  // These lines fail before any value reaches the table. The date 2000-02-30 after --at belongs
  // here, although the same kind of mistake after --date in add gives status 1: --at belongs to
  // the command line and is not data for a reminder.
  const std::vector<std::vector<std::string>> cases = {
      {"add", table_, "--message", "m", "--time", "09:00"},  // no kind
      {"add", table_, "--message", "m", "--time", "09:00", "--every-day", "--every-weekday"},
      {"add", table_, "--message", "m", "--every-day"},  // no time
      {"add", table_, "--message", "m", "--time", "09:00", "--every-day", "--bogus"},
      {"add", table_, "--message"},
      {"list", table_, "extra"},
      {"scan", table_, "--at", "2000-07-05"},
      {"scan", table_, "--at", "2000-02-30 10:00"},
      {"scan", table_, "--now"},
  };
  for (const auto& c : cases) {
    // The last argument labels a failure, since several cases share the command.
    const ToolRun run = Tool(c);
    EXPECT_EQ(run.status, kExitUsage) << c.back();
    // What was wrong comes first, then the usage.
    EXPECT_EQ(run.err.rfind("mindwick-table: " + c[0] + ": ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find("usage:"), std::string::npos) << run.err;
  }
  // This line also lacks a kind, yet the unknown option is what gets named: a misspelt option is
  // the likelier cause of whatever else is missing.
  const std::string bogus =
      Tool({"add", table_, "--message", "m", "--time", "09:00", "--bogus"}).err;
  EXPECT_EQ(bogus.rfind("mindwick-table: add: \"--bogus\" is not an option of add\nusage:", 0), 0u)
      << bogus;
  EXPECT_TRUE(ReadReminders(table_).empty());
}

TEST_F(ReminderCommandsTest, ScanFiresOncePerDayAndDryRunWritesNothing) {
  ASSERT_EQ(Add({"--message", "Wednesday thing", "--time", "08:00", "--weekday", "Wed"}).status, 0);
  ASSERT_EQ(Add({"--message", "later", "--time", "23:00", "--every-day"}).status, 0);
  // 2000-07-05 is a Wednesday, so the first reminder is 40 minutes past its time, and the daily
  // one at 23:00 is not yet due.
  const std::vector<std::string> at = {"scan", table_, "--at", "2000-07-05 08:40"};
  std::vector<std::string> dry = at;
  dry.push_back("--dry-run");
  const std::string line = "Wed  Jul 5, 2000 8:00 AM\tWednesday thing\n";
  EXPECT_EQ(Tool(dry).out, line);
  // The second dry run must print the same line again; had the first one stored a marker, this one
  // would be empty.
  EXPECT_EQ(Tool(dry).out, line);
  EXPECT_EQ(ReadReminders(table_)[0].last_day_done, 0);
  EXPECT_EQ(Tool(at).out, line);
  // The marker is the day of the month on which the reminder was due.
  EXPECT_EQ(ReadReminders(table_)[0].last_day_done, 5);
  const ToolRun again = Tool(at);
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(again.out, "");
  // The weekday comes from the date: 2000-07-06 is a Thursday.
  EXPECT_EQ(Tool({"scan", table_, "--at", "2000-07-06 23:30"}).out,
            "Thu  Jul 6, 2000 11:00 PM\tlater\n");
}

// --since applies the catch-up for the gap since then: a reminder missed in
// it prints once, with its missed line, and today's own time still fires.
TEST_F(ReminderCommandsTest, ScanSinceFiresAMissedReminderOnceWithItsMissedLine) {
  ASSERT_EQ(Add({"--message", "Pay rent", "--time", "23:59", "--date", "2026-12-13"}).status, 0);
  ASSERT_EQ(Add({"--message", "Pills", "--time", "09:00", "--every-day"}).status, 0);
  // The gap of five minutes runs across midnight and contains 23:59 on the 13th. The reminder is
  // for the day before the scan, so looking at today's occurrences alone would miss it.
  const std::vector<std::string> scan = {
      "scan", table_, "--at", "2026-12-14 00:02", "--since", "2026-12-13 23:57"};
  EXPECT_EQ(Tool(scan).out, "Missed: Sun  Dec 13, 2026 11:59 PM\tPay rent\n");
  EXPECT_EQ(Tool(scan).out, "") << "its marker is the day it was due";
  // 13 and not 14: a marker for the day of the scan would not match the occurrence, which could
  // then be reported again.
  EXPECT_EQ(ReadReminders(table_)[0].last_day_done, 13);
  // Without --since nothing is caught up.
  EXPECT_EQ(Tool({"scan", table_, "--at", "2026-12-15 08:00"}).out, "");
  // The 14th's 9:00 fell in the gap unscanned: it is missed, and today's
  // own time fires as well.
  EXPECT_EQ(Tool({"scan", table_, "--at", "2026-12-15 09:00", "--since", "2026-12-14 08:00"}).out,
            "Missed: Mon  Dec 14, 2026 9:00 AM\tPills\nTue  Dec 15, 2026 9:00 AM\tPills\n");
  // Like --at, --since needs a time as well as a date.
  EXPECT_EQ(Tool({"scan", table_, "--since", "2026-12-14"}).status, kExitUsage);
}

// The month fault: the day byte alone took the 5th of February for the 5th
// of January and printed nothing; the record knows the month.
TEST_F(ReminderCommandsTest, AMonthAwayFiresTodaysAlarmAndTheLatestMissedOne) {
  ASSERT_EQ(Add({"--message", "D", "--time", "09:00", "--every-day"}).status, 0);
  EXPECT_EQ(Tool({"scan", table_, "--at", "2027-01-05 09:30"}).out,
            "Tue  Jan 5, 2027 9:00 AM\tD\n");
  // Both scans fall on the 5th, 31 days apart. Thirty occurrences lie between them, from January
  // 6th to February 4th, and only the last is reported, so a long absence does not flood the
  // output.
  EXPECT_EQ(Tool({"scan", table_, "--at", "2027-02-05 10:00", "--since", "2027-01-05 09:30"}).out,
            "Missed: Thu  Feb 4, 2027 9:00 AM\tD\nFri  Feb 5, 2027 9:00 AM\tD\n");
  // The byte holds 5 after either scan and cannot show the month; the printed lines above are the
  // proof.
  EXPECT_EQ(ReadReminders(table_)[0].last_day_done, 5);
  // The new gap starts after today's 09:00, which has been delivered already.
  EXPECT_EQ(Tool({"scan", table_, "--at", "2027-02-05 10:05", "--since", "2027-02-05 10:00"}).out,
            "");
}

// --since names the gap, whenever the reminder was added (a cron job's
// last run), but what was delivered is never printed again.
TEST_F(ReminderCommandsTest, ScanSinceNamesTheGapAndTheRecordKeepsItOnce) {
  ASSERT_EQ(Add({"--message", "Old", "--time", "09:00", "--every-day"}).status, 0);
  EXPECT_EQ(Tool({"scan", table_, "--at", "2000-01-03 09:30"}).out,
            "Mon  Jan 3, 2000 9:00 AM\tOld\n");
  // The gap goes back beyond the first scan and takes in the delivery of January 3rd. Only the
  // latest missed time is named, the 4th, because on the 5th the reminder is not due until an hour
  // after this scan.
  EXPECT_EQ(Tool({"scan", table_, "--at", "2000-01-05 08:00", "--since", "1999-12-31 08:00"}).out,
            "Missed: Tue  Jan 4, 2000 9:00 AM\tOld\n");
  // The same gap given a second time prints nothing, so it is the stored record that prevents a
  // repeat, not the value of --since.
  EXPECT_EQ(Tool({"scan", table_, "--at", "2000-01-05 08:00", "--since", "1999-12-31 08:00"}).out,
            "");
}

// edit keeps the identity and what is not given; delete takes identities
// and record numbers; both are refused while the table is in use.
TEST_F(ReminderCommandsTest, EditAndDeleteByIdentityOrRecordNumber) {
  ASSERT_EQ(Add({"--message", "Pils", "--time", "09:00", "--every-day"}).status, 0);
  ASSERT_EQ(Add({"--message", "Walk", "--time", "18:00", "--weekday", "Sat"}).status, 0);
  // Read back from the table, since the identity is made by add and cannot be known beforehand.
  const std::string uid = ReadRecords(table_)[0].uid;
  ToolRun edited = Tool({"edit", table_, uid, "--message", "Pills"});
  EXPECT_EQ(edited.status, 0) << edited.err;
  // edit answers with the changed reminder in the form list uses, including its record number.
  EXPECT_EQ(edited.out, "0\t2\tPills\tEveryday\t9:00 AM\n");
  edited = Tool({"edit", table_, "1", "--time", "19:30"});
  EXPECT_EQ(edited.out, "1\t2\tWalk\tSaturdays\t7:30 PM\n") << edited.err;
  const std::vector<ReminderRecord> records = ReadRecords(table_);
  EXPECT_EQ(records[0].uid, uid);
  EXPECT_EQ(records[0].row.Message(), "Pills");
  // The three refusals differ in status: a bad value or an unknown identity is a failure, an
  // option edit does not have is a usage error.
  const ToolRun bad = Tool({"edit", table_, "0", "--time", "25:00"});
  EXPECT_EQ(bad.status, kExitFailed);
  EXPECT_EQ(Tool({"edit", table_, "nobody@x", "--message", "x"}).status, kExitFailed);
  EXPECT_EQ(Tool({"edit", table_, "0", "--colour", "red"}).status, kExitUsage);

  FileLock held;
  ASSERT_EQ(held.TryLock(TableLockPath(table_)), FileLock::kLocked);
  EXPECT_EQ(Tool({"edit", table_, "0", "--message", "x"}).status, kExitTableInUse);
  EXPECT_EQ(Tool({"delete", table_, "0"}).status, kExitTableInUse);
  held.Unlock();

  // Record 7 does not exist, so the valid identity beside it must not be deleted either. The
  // targets are settled before the first one is removed.
  EXPECT_EQ(Tool({"delete", table_, "7", uid}).status, kExitFailed) << "nothing goes";
  EXPECT_EQ(ReadRecords(table_).size(), 2u);
  // The number 1 means the record's place before the command began. If it were looked up after the
  // first deletion, the second reminder would already have moved to place 0.
  const ToolRun deleted = Tool({"delete", table_, uid, "1"});
  EXPECT_EQ(deleted.status, 0) << deleted.err;
  EXPECT_EQ(deleted.out,
            "deleted\t0\t2\tPills\tEveryday\t9:00 AM\ndeleted\t1\t2\tWalk\tSaturdays\t7:30 PM\n");
  EXPECT_TRUE(ReadRecords(table_).empty());
}

TEST_F(ReminderCommandsTest, ListLongShowsEachReminderWithItsRecord) {
  ASSERT_EQ(Add({"--message", "Pills", "--time", "09:00", "--every-day"}).status, 0);
  // The scan runs half an hour late, yet the listing below gives 09:00:00: the record keeps the
  // occurrence, not the moment of the scan.
  ASSERT_EQ(Tool({"scan", table_, "--at", "2999-01-02 09:30"}).status, 0);
  const ToolRun listed = Tool({"list", table_, "--long"});
  const std::string uid = ReadRecords(table_)[0].uid;
  // What follows "made" is not compared, because it depends on when the test runs. The line is
  // therefore checked in two pieces, up to that word and from the delivered column on.
  ASSERT_EQ(listed.out.rfind("0\t2\tPills\tEveryday\t9:00 AM\t" + uid + "\tmade ", 0), 0u)
      << listed.out;
  EXPECT_NE(listed.out.find("\tdelivered 2999-01-02 09:00:00\tanswered 2999-01-02 09:00:00\n"),
            std::string::npos)
      << listed.out;
  EXPECT_EQ(Tool({"list", table_}).out, "0\t2\tPills\tEveryday\t9:00 AM\n");
}

TEST_F(ReminderCommandsTest, EveryCommandRefusesWhileMindwickHoldsTheTable) {
  // The holder and the tool run in the same process here, so the test depends on FileLock treating
  // two lock objects as rivals even within one process.
  FileLock program;  // what TableBusyFlag holds while the table is granted
  ASSERT_EQ(program.TryLock(TableLockPath(table_)), FileLock::kLocked);
  // Commands that only read are in the list too, as is create, which must not replace a table that
  // is in use.
  const std::vector<std::vector<std::string>> cases = {
      {"list", table_},
      {"scan", table_, "--dry-run"},
      {"add", table_, "--message", "m", "--time", "09:00", "--every-day"},
      {"info", table_},
      {"exec", table_},
      {"create", table_},
  };
  for (const auto& c : cases) {
    const ToolRun run = Tool(c);
    EXPECT_EQ(run.status, kExitTableInUse) << c[0];
    EXPECT_NE(run.err.find("in use"), std::string::npos) << c[0];
  }
  program.Unlock();
  // The refusal must end with the lock, not with the lock file, which may stay behind.
  EXPECT_EQ(Tool({"list", table_}).status, 0);
}

// The list dialog holds the table through the busy flag; a second path to
// the same table must meet the same lock, or the list's Ok would throw the
// added reminder away.
TEST_F(ReminderCommandsTest, EveryPathToATableOpenInTheListIsRefused) {
  TableBusyFlag list(table_);
  ASSERT_EQ(list.RequestTable(kRequestTake), kGranted);
  ASSERT_EQ(symlink(table_.c_str(), dir_.File("link.db").c_str()), 0);
  // The directory has to exist, because the system resolves sub/.. by walking through sub. The
  // link made in it next leads back up, so the last path passes through two links.
  ASSERT_EQ(mkdir(dir_.File("sub").c_str(), 0700), 0);
  ASSERT_EQ(symlink(dir_.path().c_str(), dir_.File("sub/up").c_str()), 0);
  for (const std::string& path :
       {dir_.File("link.db"), dir_.File("sub/../mindwick.db"), dir_.File("sub/up/link.db")}) {
    const ToolRun run = Tool({"add", path, "--message", "m", "--time", "09:00", "--every-day"});
    EXPECT_EQ(run.status, kExitTableInUse) << path;
    EXPECT_NE(run.err.find("in use"), std::string::npos) << path;
  }
  EXPECT_TRUE(ReadReminders(table_).empty());
  // The final add shows that the refusals came from the flag and not from anything the links left
  // behind.
  list.RequestTable(kRequestRelease);
  EXPECT_EQ(Add({"--message", "m", "--time", "09:00", "--every-day"}).status, 0);
}

TEST_F(ReminderCommandsTest, NoLockFileIsLeftBesideWhatIsNotATable) {
  ASSERT_EQ(mkdir(dir_.File("folder").c_str(), 0700), 0);
  // Opening a fifo for reading normally waits for a writer, so a command that opened it without
  // looking at its type first would hang here.
  ASSERT_EQ(mkfifo(dir_.File("fifo").c_str(), 0600), 0);
  {
    // The stream lives in a block of its own so that it is closed, and its text written out,
    // before the commands look at the file.
    std::ofstream text(dir_.File("notes.txt"));
    text << "not a table\n";
  }
  for (const char* name : {"folder", "fifo", "notes.txt", "missing.db"}) {
    const std::string path = dir_.File(name);
    for (const char* command : {"info", "exec", "list", "scan", "add"}) {
      std::vector<std::string> args = {command, path};
      // Without these options add would stop at a usage error and never reach the file.
      if (std::string(command) == "add") {
        args.insert(args.end(), {"--message", "m", "--time", "09:00", "--every-day"});
      }
      const ToolRun run = Tool(args);
      EXPECT_EQ(run.status, 1) << command << ' ' << name << ": " << run.err;
      EXPECT_FALSE(std::filesystem::exists(path + ".lock")) << command << ' ' << name;
    }
  }
  // A table about to be made has its lock file from the start.
  EXPECT_EQ(Tool({"create", dir_.File("new.db")}).status, 0);
  // Here the lock file is expected, unlike in the loop above: a second process must be kept out
  // while the table is being made.
  EXPECT_TRUE(std::filesystem::exists(dir_.File("new.db.lock")));
}

// The table's own error text comes with the operating system's reason.
TEST_F(ReminderCommandsTest, AFailureSaysTheOperatingSystemsReason) {
  testing::FaultFileSystem fs;
  // Both ways of opening have to fail. If just the first did, list would fall back to reading only
  // and succeed, as the test of the read-only disk shows.
  fs.FailAt(testing::FsOp::kOpen, 0, -1, EACCES);
  fs.FailAt(testing::FsOp::kOpenReadOnly, 0, -1, EACCES);
  std::istringstream in;
  std::ostringstream out, err;
  // ToolMain is called directly because Tool() has no way to pass a file system in.
  EXPECT_EQ(ToolMain({"list", table_}, in, out, err, &fs), 1);
  EXPECT_EQ(err.str(), "mindwick-table: " + table_ +
                           ": Open error - file could not be opened: Permission denied\n");
}

// A marker that cannot be written would make a cron job repeat the alarm
// every minute: the alarm is still printed, the reason goes to standard
// error and the status is 1.
TEST_F(ReminderCommandsTest, ScanSaysWhenAMarkerCannotBeWritten) {
  ASSERT_EQ(Add({"--message", "Pills", "--time", "08:00", "--every-day"}).status, 0);
  ASSERT_EQ(Add({"--message", "Bins", "--time", "08:10", "--every-day"}).status, 0);
  // Put in place after both reminders were added through the real file system, so the failure
  // strikes the marker and not the setup.
  testing::FaultFileSystem fs;
  fs.FailAt(testing::FsOp::kWrite, 0, -1, ENOSPC);
  std::istringstream in;
  std::ostringstream out, err;
  EXPECT_EQ(ToolMain({"scan", table_, "--at", "2000-07-05 08:40"}, in, out, err, &fs), 1);
  EXPECT_EQ(out.str(),
            "Wed  Jul 5, 2000 8:00 AM\tPills\n"
            "Wed  Jul 5, 2000 8:10 AM\tBins\n");
  // Two alarms went out and neither marker was stored, but the reason is reported once.
  EXPECT_EQ(err.str(), "mindwick-table: " + table_ +
                           ": Write error - unable to access file: No space left on device\n");
  EXPECT_EQ(ReadReminders(table_)[0].last_day_done, 0);
}

// A table on a read-only disk: the reading commands work, and a scan that
// would store a marker says it cannot.
TEST_F(ReminderCommandsTest, ATableOnAReadOnlyDiskCanBeRead) {
  ASSERT_EQ(Add({"--message", "Pills", "--time", "08:00", "--every-day"}).status, 0);
  const std::string line = "Wed  Jul 5, 2000 8:00 AM\tPills\n";
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string out_starts;
  };
  // The last two cases differ by --dry-run alone: the same line is printed, and the status changes
  // because a marker would have to be stored.
  const Case cases[] = {
      {{"list", table_}, 0, "0\t"},
      {{"scan", table_, "--at", "2000-07-05 08:40", "--dry-run"}, 0, line},
      {{"info", table_}, 0, ""},
      {{"export", table_}, 0, "BEGIN:VCALENDAR"},
      {{"scan", table_, "--at", "2000-07-05 08:40"}, 1, line},
  };
  for (const Case& c : cases) {
    // Names the flag for the dry run, which has five arguments; the plain scan has four and shows
    // just its command.
    SCOPED_TRACE(c.args[0] + (c.args.size() > 4 ? " " + c.args.back() : ""));
    testing::FaultFileSystem fs;
    // Only the opening for writing fails, so the commands have to get by with the read-only one.
    fs.FailAt(testing::FsOp::kOpen, 0, -1, EROFS);
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(ToolMain(c.args, in, out, err, &fs), c.status) << err.str();
    EXPECT_EQ(out.str().rfind(c.out_starts, 0), 0u) << out.str();
    // Needed for info, whose expected beginning is empty and would match no output at all.
    EXPECT_FALSE(out.str().empty());
    if (c.status == 1) {
      // The tool reports a write error, with the reason that the refused opening gave.
      EXPECT_EQ(err.str(), "mindwick-table: " + table_ +
                               ": Write error - unable to access file: Read-only file system\n");
    }
  }
  EXPECT_EQ(ReadReminders(table_)[0].last_day_done, 0);
}

TEST_F(ReminderCommandsTest, TablesThatAreMissingOrHoldOtherRows) {
  const ToolRun missing = Tool({"list", dir_.File("none.db")});
  EXPECT_EQ(missing.status, 1);
  EXPECT_FALSE(missing.err.empty());
  TableFile maker;
  // A well-formed table with a single text column: it opens without trouble, so the refusal has to
  // come from comparing its columns with those of a reminder table.
  ASSERT_EQ(maker.Create(dir_.File("other.db"), {{"Name", ColString, 20}}), 0);
  const ToolRun other = Tool({"scan", dir_.File("other.db")});
  EXPECT_EQ(other.status, 1);
  EXPECT_NE(other.err.find("not a reminder table"), std::string::npos);
}

}  // namespace
}  // namespace mindwick

namespace mindwick {
namespace {

// A table of the old form is moved to records as of the moment the scan
// tests: a row marked done on the 4th was done on the 4th before --at, not
// on the 4th before the clock on the wall.
TEST(ReminderCommandsMigrationTest, AnOldTableIsSettledAsOfTheScansMoment) {
  ScratchDir dir;
  const std::string table = dir.File("mindwick.db");
  ReminderRow row;
  row.frequency = EveryDay;
  row.SetMessage("D");
  row.hour = 9;
  row.last_day_done = 4;
  ASSERT_TRUE(MakeReminderTable(table, {row}));
  // The gap contains 09:00 on the 4th, and the row's marker says 4, so that occurrence counts as
  // done and is not reported as missed. Read against another month, the marker would not cover it
  // and a missed line would come first.
  EXPECT_EQ(Tool({"scan", table, "--at", "2027-01-05 10:00", "--since", "2027-01-04 08:00"}).out,
            "Tue  Jan 5, 2027 9:00 AM\tD\n");
}

}  // namespace
}  // namespace mindwick
