// Create: the new reminder table is byte for byte what the format tables
// say, an existing file is never replaced, and every failure has its code.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "reminders/reminder_row.h"
#include "table/alloc.h"
#include "table/table_file.h"
#include "tests/support/fault_file_system.h"
#include "tests/support/table_image.h"
#include "tests/support/temp_dir.h"

namespace mindwick {
namespace {

using testing::Bytes;
using testing::FaultFileSystem;
using testing::FsOp;

// ReminderColumns() supplies what Create is given, while the expected bytes come from
// ReminderImageColumns() through BuildImage, so the two descriptions check each other. A change to
// the table layout has to be made in both.
TEST(CreateTest, ReminderTableMatchesTheFormatTables) {
  testing::TempDir dir;
  const std::string path = dir.File("mindwick.db");
  TableFile t;
  ASSERT_EQ(t.Create(path, ReminderColumns()), 0);
  // Create leaves the object closed, which is why the checks below open the path with a second
  // TableFile.
  EXPECT_FALSE(t.IsOpen());

  testing::ImageSpec image_def;
  image_def.columns = testing::ReminderImageColumns();
  const Bytes expected = testing::BuildImage(image_def);
  // Pins the size of the expected image itself, so a mistake in the test's own builder stops here
  // and not in a long byte comparison.
  ASSERT_EQ(expected.size(), 316u);
  EXPECT_EQ(testing::ReadFileBytes(path), expected);

  TableFile opened(path);
  EXPECT_EQ(opened.LastError(), 0);
  EXPECT_EQ(opened.RecordCount(), 0);
  EXPECT_EQ(opened.RowSize(), 138);
  // An ASSERT, because the next line reads index 4, which needs at least five columns.
  ASSERT_EQ(opened.ColumnCount(), 6);
  EXPECT_STREQ(opened.Column(4).name.data(), "DayNumber");
  // A person's reminders: readable by the owner alone.
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // st_mode also holds the file type, so the mask keeps the permission bits alone; 0600 is read
  // and write for the owner.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(CreateTest, ExistingFileIsNeverReplaced) {
  testing::TempDir dir;
  const std::string path = dir.File("t.db");
  testing::WriteFileBytes(path, Bytes{1, 2, 3});
  TableFile t;
  EXPECT_EQ(t.Create(path, ReminderColumns()), -1);
  EXPECT_EQ(t.LastError(), 1102);
  EXPECT_EQ(testing::ReadFileBytes(path), (Bytes{1, 2, 3}));
}

TEST(CreateTest, InvalidColumnsAreRefusedBeforeAnyFileIsMade) {
  struct Case {
    const char* name;
    std::vector<ColumnDef> columns;
    int code;
  };
  // The NUL case passes its length, 3, because a plain literal would end at the NUL and give the
  // valid name "a". In the last case the widths 30000 + 2767 make 32767 and are refused, while
  // 32766 is accepted below, so the limit takes in one byte beyond the columns.
  const Case cases[] = {
      {"empty name", {{"", ColChar, 1}}, 1101},
      {"name of 32 characters", {{std::string(32, 'n'), ColChar, 1}}, 1101},
      {"name with a NUL", {{std::string("a\0b", 3), ColChar, 1}}, 1101},
      {"duplicate name", {{"a", ColChar, 1}, {"a", ColShort, 2}}, 1101},
      {"type 7", {{"a", static_cast<ColumnType>(7), 1}}, 1109},
      {"long of width 2", {{"a", ColLong, 2}}, 1109},
      {"string of width 0", {{"a", ColString, 0}}, 1109},
      {"record over 32767 bytes", {{"a", ColString, 30000}, {"b", ColString, 2767}}, 1109},
  };
  testing::TempDir dir;
  for (const Case& c : cases) {
    // All cases share one path, which works because each must leave no file there.
    const std::string path = dir.File("t.db");
    TableFile t;
    EXPECT_EQ(t.Create(path, c.columns), -1) << c.name;
    EXPECT_EQ(t.LastError(), c.code) << c.name;
    EXPECT_FALSE(std::filesystem::exists(path)) << c.name;
  }
  // The largest record and a name of 31 characters are fine, and so is a
  // table with no columns.
  TableFile t;
  EXPECT_EQ(t.Create(dir.File("max.db"), {{std::string(31, 'n'), ColString, 32766}}), 0);
  EXPECT_EQ(t.Create(dir.File("none.db"), {}), 0);
  TableFile none(dir.File("none.db"));
  EXPECT_EQ(none.LastError(), 0);
  EXPECT_EQ(none.RowSize(), 0);
}

TEST(CreateTest, FailuresOfTheFileSystemAndOfMemory) {
  struct Case {
    const char* name;
    FsOp op;
    int alloc_skip;  // -1: no allocation fails
    int code;
  };
  // kCount stands for no file system fault. An alloc_skip of 0 fails the first allocation and 1
  // lets one pass and fails the second, so the two memory codes also fix the order: descriptors
  // first, then the image.
  const Case cases[] = {
      {"no memory for the descriptors", FsOp::kCount, 0, 1104},
      {"no memory for the image", FsOp::kCount, 1, 1106},
      {"cannot create", FsOp::kCreate, -1, 1110},
      {"write fails", FsOp::kWrite, -1, 1110},
      {"flush fails", FsOp::kFlush, -1, 1110},
      {"sync fails", FsOp::kSync, -1, 1110},
  };
  testing::TempDir dir;
  for (const Case& c : cases) {
    const std::string path = dir.File("t.db");
    FaultFileSystem fs;
    TableFile t(&fs);
    if (c.op != FsOp::kCount) fs.FailAt(c.op, 0);
    alloc_fault::FailAfter(c.alloc_skip);
    EXPECT_EQ(t.Create(path, ReminderColumns()), -1) << c.name;
    // Disarmed straight after the call under test, so a failure still pending cannot hit later
    // work.
    alloc_fault::Disarm();
    EXPECT_EQ(t.LastError(), c.code) << c.name;
    // Holds for write, flush and sync failures too: a failed Create leaves nothing at the path. A
    // leftover would also make the next case fail with 1102, the code for an existing file.
    EXPECT_FALSE(std::filesystem::exists(path)) << c.name;
  }
  // A directory that does not exist cannot hold the file.
  TableFile t;
  EXPECT_EQ(t.Create(dir.File("no/such/dir.db"), ReminderColumns()), -1);
  EXPECT_EQ(t.LastError(), 1110);
}

}  // namespace
}  // namespace mindwick
