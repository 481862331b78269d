// Reads in place from the map of a real table file. Another process may cut
// the file while a handle has it mapped: every operation that reads the lost
// part then fails with the read error instead of ending the process, what is
// still in the file stays readable, and a SIGBUS that has nothing to do with
// a table still ends the process as before.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "table/error_text.h"
#include "table/table_file.h"
#include "tests/support/table_image.h"
#include "tests/support/temp_dir.h"

namespace mindwick {
namespace {

using testing::Bytes;

constexpr int kRow = 138;
constexpr int kRecord = kRow + 1;
constexpr int kRecords = 3000;  // about a hundred pages
constexpr int kKept = 100;      // records left when the file is cut
constexpr int64_t kDataOffset = kHeaderSize + 6 * kColumnDescSize;

Bytes RowOf(int i) { return testing::PatternRow(kRow, static_cast<uint8_t>(i)); }

// A reminder table of kRecords records; record 1 is deleted, so that
// QueryReset looks at every flag.
std::string MakeTable(const testing::TempDir& dir) {
  testing::ImageSpec image;
  image.columns = testing::ReminderImageColumns();
  for (int i = 0; i < kRecords; ++i) {
    image.records.push_back(testing::StoredRecord(i == 1 ? 1 : 0, RowOf(i)));
  }
  const std::string path = dir.File("t.db");
  testing::WriteFileBytes(path, testing::BuildImage(image));
  return path;
}

void CutTo(const std::string& path, int records) {
  ASSERT_EQ(::truncate(path.c_str(), kDataOffset + int64_t{records} * kRecord), 0);
}

int WalkAll(TableFile& t) {
  int n = 0;
  for (const uint8_t* row = t.First(); row != nullptr; row = t.Next()) ++n;
  return t.LastError() == kErrReadIo ? -1 : n;
}

TEST(TableMapTest, AFileCutUnderTheMapFailsTheReadNotTheProcess) {
  struct Case {
    const char* name;
    std::function<void(TableFile&)> before_cut;
    std::function<int(TableFile&)> after_cut;
  };
  auto nothing = [](TableFile&) {};
  auto reset = [](TableFile& t) { ASSERT_EQ(t.QueryReset(), kRecords - 1); };
  const Case cases[] = {
      {"Read", nothing,
       [](TableFile& t) {
         uint8_t row[kRow];
         return t.Read(kRecords - 1, row);
       }},
      {"QueryReset", nothing, [](TableFile& t) { return t.QueryReset(); }},
      {"Query", nothing, [](TableFile& t) { return t.Query("Frequency != 0", QueryNew); }},
      {"Query AND", reset, [](TableFile& t) { return t.Query("Frequency != 0", QueryAnd); }},
      {"Sort", reset, [](TableFile& t) { return t.Sort("Date"); }},
      {"First/Next", reset, WalkAll},
      {"Compress", nothing, [](TableFile& t) { return t.Compress(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir dir;
    const std::string path = MakeTable(dir);
    TableFile t(path);
    ASSERT_TRUE(t.IsOpen());
    uint8_t row[kRow];
    ASSERT_EQ(t.Read(kRecords - 1, row), 1);  // the whole table is mapped
    c.before_cut(t);
    CutTo(path, kKept);

    EXPECT_EQ(c.after_cut(t), -1);
    EXPECT_EQ(t.LastError(), kErrReadIo);
    // What the file still holds is read as before.
    ASSERT_EQ(t.Read(kKept - 1, row), 1);
    EXPECT_EQ(Bytes(row, row + kRow), RowOf(kKept - 1));
    EXPECT_EQ(t.Read(kKept, row), -1);
    EXPECT_EQ(t.LastError(), kErrReadIo);
    EXPECT_EQ(testing::ReadFileBytes(path).size(), kDataOffset + size_t{kKept} * kRecord);
  }
}

TEST(TableMapTest, TheMapFollowsWritesAndGrowth) {
  testing::TempDir dir;
  const std::string path = MakeTable(dir);
  TableFile t(path);
  TableFile other(path);
  // Rows 7, 7 + 256, ... have Frequency 7.
  const int sevens = (kRecords - 7 + 255) / 256;
  ASSERT_EQ(t.Query("Frequency = 7", QueryNew), sevens);  // maps the table
  const Bytes changed = RowOf(8);
  ASSERT_EQ(other.Write(7, changed.data()), 0);
  EXPECT_EQ(t.Query("Frequency = 7", QueryNew), sevens - 1);
  ASSERT_EQ(t.Append(RowOf(7).data()), 0);
  EXPECT_EQ(t.Query("Frequency = 7", QueryNew), sevens);
  uint8_t row[kRow];
  ASSERT_EQ(t.Read(kRecords, row), 1);
  EXPECT_EQ(Bytes(row, row + kRow), RowOf(7));
}

TEST(TableMapDeathTest, ASigbusOutsideEveryTableStillEndsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  testing::TempDir dir;
  const std::string path = MakeTable(dir);
  const std::string other = dir.File("other");
  EXPECT_DEATH(
      {
        TableFile t(path);
        uint8_t row[kRow];
        if (t.Read(0, row) != 1) return;  // the guard is in place now
        const int fd = ::open(other.c_str(), O_RDWR | O_CREAT, 0600);
        if (fd < 0 || ::ftruncate(fd, 8192) != 0) return;
        void* p = ::mmap(nullptr, 8192, PROT_READ, MAP_SHARED, fd, 0);
        if (p == MAP_FAILED || ::ftruncate(fd, 0) != 0) return;
        const volatile uint8_t* bytes = static_cast<const uint8_t*>(p);
        static_cast<void>(bytes[4096]);
      },
      "");
}

}  // namespace
}  // namespace mindwick
