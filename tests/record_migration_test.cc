// The move of an old reminder table to the record form: a death before
// every file-system call in turn leaves the old table or the new one, whole,
// with every reminder, marker and kind; a symlinked table keeps its link and
// its mode; the table tool's generic commands read both forms.
#include "reminders/record_migration.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "reminders/last_pass.h"
#include "reminders/reminder_record.h"
#include "table/table_file.h"
#include "tests/reminder_table_fixture.h"
#include "tests/support/exiting_file_system.h"
#include "tests/support/table_image.h"
#include "tests/support/temp_dir.h"
#include "tools/table_tool.h"

namespace mindwick {
namespace {

using testing::Bytes;
using testing::ExitingFileSystem;
using testing::kCrashExit;
using testing::ReadFileBytes;
using testing::TempDir;

SystemTime T(const std::string& text) { return ParseLocalTimeText(text).value(); }

// The five kinds with their markers set, and a deleted record between them.
std::vector<ReminderRow> OldRows() {
  ReminderRow date = MakeRow(SpecificDate, "Dentist", 3, 2, 2027, 9, 30, 0, 3);
  ReminderRow monthly = MakeRow(DayOfMonth, "Rent", 1, 0, 0, 8, 0, 1, 2);
  ReminderRow weekly = MakeRow(DayOfWeek, "Bins", 35, 0, 0, 19, 0, 3, 3);
  ReminderRow daily = MakeRow(EveryDay, "Pills", 40, 0, 0, 9, 0, 0, 4);
  ReminderRow weekdays = MakeRow(EveryWeekday, "Stand-up", 41, 0, 0, 9, 15, 0, 0);
  return {date, monthly, weekly, daily, weekdays};
}

void MakeOldTable(const std::string& path) {
  std::vector<ReminderRow> rows = OldRows();
  rows.insert(rows.begin() + 2, MakeRow(EveryDay, "gone", 40, 0, 0, 7, 0));
  ASSERT_TRUE(MakeReminderTable(path, rows));
  TableFile table(path);
  ASSERT_EQ(table.Delete(2), 0);
}

// Every reminder, marker and kind of OldRows, under its old record number.
void ExpectOldRowsIn(const std::string& path) {
  TableFile table(path);
  ASSERT_TRUE(table.IsOpen());
  EXPECT_EQ(table.RecordCount(), 6);
  EXPECT_EQ(table.DeletedCount(), 1);
  const std::vector<ReminderRow> want = OldRows();
  const int32_t numbers[] = {0, 1, 3, 4, 5};
  for (size_t i = 0; i < want.size(); ++i) {
    ReminderRecord rec;
    ASSERT_TRUE(ReadRecord(&table, numbers[i], &rec)) << i;
    uint8_t got_row[kReminderRowSize], want_row[kReminderRowSize];
    EncodeRow(rec.row, got_row);
    EncodeRow(want[i], want_row);
    EXPECT_EQ(Bytes(got_row, got_row + kReminderRowSize),
              Bytes(want_row, want_row + kReminderRowSize))
        << want[i].Message();
  }
}

TEST(RecordMigrationTest, ACrashAtAnyStepLeavesTheOldTableOrTheNewOneWhole) {
  const SystemTime now = T("2027-02-05 10:00");
  int points = 0;
  for (int limit = 1; limit < 1000; ++limit) {
    TempDir dir;
    const std::string path = dir.File("mindwick.db");
    MakeOldTable(path);
    const Bytes before = ReadFileBytes(path);
    const pid_t child = fork();
    if (child == 0) {
      ExitingFileSystem fs(FileSystem::Default());
      fs.Arm(limit);
      std::string error;
      const Migration done = MigrateToRecords(path, now, std::nullopt, &error, &fs);
      _exit(done == Migration::kMigrated ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    const int code = WEXITSTATUS(status);
    ASSERT_TRUE(code == 0 || code == kCrashExit) << "child exit " << code << " at " << limit;
    ++points;
    SCOPED_TRACE(::testing::Message() << "death before call " << limit);

    // The start-up path, then the table.
    EXPECT_GE(RecoverCompaction(path), 0);
    TableFile table(path);
    ASSERT_TRUE(table.IsOpen());
    if (table.RowSize() == kReminderRowSize) {
      EXPECT_NE(code, 0);
      EXPECT_EQ(ReadFileBytes(path), before) << "the old table, byte for byte";
    } else {
      ASSERT_EQ(table.RowSize(), kRecordRowSize);
      table.Close();
      ExpectOldRowsIn(path);
    }
    if (code == 0) break;
  }
  EXPECT_GT(points, 5);
}

TEST(RecordMigrationTest, EachReminderGetsAnIdentityAndARecordFromItsMarker) {
  TempDir dir;
  const std::string path = dir.File("mindwick.db");
  MakeOldTable(path);
  std::string error;
  ASSERT_EQ(MigrateToRecords(path, T("2027-02-05 10:00"), T("2027-02-05 09:05"), &error),
            Migration::kMigrated)
      << error;
  ExpectOldRowsIn(path);
  const std::vector<ReminderRecord> records = ReadRecords(path);
  ASSERT_EQ(records.size(), 5u);
  // Each up to its marker's day, or, on an earlier day, up to the last
  // pass: the Stand-up, never marked, counts as run the day before; today's
  // 9:00 of the every-day reminder is its marker's to decide (4: not yet).
  const char* delivered[] = {"2027-02-03 09:30:00", "2027-02-01 08:00:00", "2027-02-03 19:00:00",
                             "2027-02-04 09:00:00", "2027-02-04 09:15:00"};
  for (size_t i = 0; i < records.size(); ++i) {
    SCOPED_TRACE(records[i].row.Message());
    EXPECT_TRUE(UsableUid(records[i].uid));
    EXPECT_FALSE(records[i].made) << "made long ago";
    ASSERT_TRUE(records[i].delivered);
    EXPECT_EQ(FormatLocalTime(*records[i].delivered), delivered[i]);
    ASSERT_TRUE(records[i].answered);
    EXPECT_EQ(FormatLocalTime(*records[i].answered), delivered[i]);
  }
  EXPECT_NE(records[0].uid, records[1].uid);
  EXPECT_EQ(MigrateToRecords(path, T("2027-02-05 10:00"), std::nullopt, &error),
            Migration::kNotNeeded);
}

TEST(RecordMigrationTest, ASymlinkedPrivateTableKeepsItsLinkAndItsMode) {
  TempDir dir;
  const std::string target = dir.File("real.db");
  const std::string link = dir.File("mindwick.db");
  MakeOldTable(target);
  ASSERT_EQ(chmod(target.c_str(), 0600), 0);
  std::filesystem::create_symlink(target, link);
  std::string error;
  ASSERT_EQ(MigrateToRecords(link, T("2027-02-05 10:00"), std::nullopt, &error),
            Migration::kMigrated)
      << error;
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  struct stat st {};
  ASSERT_EQ(stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ExpectOldRowsIn(link);
}

// info and exec read either form; the reminder commands move an old table.
TEST(RecordMigrationTest, TheToolReadsBothFormsAndMovesAnOldTable) {
  TempDir dir;
  const std::string path = dir.File("mindwick.db");
  MakeOldTable(path);
  const auto run = [](std::vector<std::string> args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = ToolMain(args, in, out, err, FileSystem::Default());
    return std::make_pair(status, out.str());
  };
  for (const int row_size : {kReminderRowSize, kRecordRowSize}) {
    SCOPED_TRACE(row_size);
    const auto [status, info] = run({"info", path});
    EXPECT_EQ(status, 0);
    EXPECT_NE(info.find("record size\t" + std::to_string(row_size + 1)), std::string::npos) << info;
    const auto [exec_status, read] = run({"exec", path}, "read 0\n");
    EXPECT_EQ(exec_status, 0);
    EXPECT_EQ(read.rfind("1\t", 0), 0u) << read;
    EXPECT_NE(read.find("Dentist"), std::string::npos) << read;
    if (row_size == kReminderRowSize) {
      const auto [list_status, listed] = run({"list", path});
      EXPECT_EQ(list_status, 0);
      EXPECT_NE(listed.find("Pills"), std::string::npos);
    }
  }
  ExpectOldRowsIn(path);
}

}  // namespace
}  // namespace mindwick
