// Record operations on a real file: Read, Append, Write, Update, Delete, the
// counts in the header on disk, and what a Delete does to a result set.
#include "table/table_file.h"

#include <gtest/gtest.h>

#include "table/error_text.h"
#include "tests/support/table_image.h"
#include "tests/support/temp_dir.h"

namespace mindwick {

// Reaches the result set, which only the query engine builds.
class TableFileTestPeer {
 public:
  // Installs a result set without running a query. Entry i is a record number, or -1 where nothing
  // is selected. The live count is worked out from the entries, so {0, -1, 2, 3} gives 3, while
  // sorted is taken as given and not checked against their order.
  static void SetResult(TableFile& t, std::vector<int32_t> entries, bool sorted) {
    t.result_ = std::make_unique<int32_t[]>(entries.size());
    int32_t live = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
      t.result_[i] = entries[i];
      live += entries[i] != -1;
    }
    t.result_size_ = static_cast<int32_t>(entries.size());
    t.live_count_ = live;
    t.sorted_ = sorted;
  }
};

namespace {

using testing::BuildImage;
using testing::Bytes;
using testing::ImageSpec;
using testing::PatternRow;
using testing::ReadFileBytes;
using testing::StoredRecord;

constexpr int kRow = 138;
// The records start after 52 header bytes and six column descriptors of 44 bytes: 52 + 6 * 44 =
// 316.
constexpr size_t kData = 316;
// One flag byte precedes the row, so a record takes 1 + 138 bytes and record i starts at kData + i
// * kRec.
constexpr size_t kRec = 139;

class TableFileTest : public ::testing::Test {
 protected:
  // A reminder table whose record i carries PatternRow(i) and the given flag.
  void WriteTable(const std::vector<uint8_t>& flags) {
    ImageSpec image_def;
    image_def.columns = testing::ReminderImageColumns();
    for (size_t i = 0; i < flags.size(); ++i) {
      image_def.records.push_back(
          StoredRecord(flags[i], PatternRow(kRow, static_cast<uint8_t>(i))));
    }
    testing::WriteFileBytes(path_, BuildImage(image_def));
  }
  // Reads the file anew at each call, so the checks see what reached the file and not what the
  // handle holds in memory.
  Bytes Disk() const { return ReadFileBytes(path_); }
  // The header keeps the record count at byte 36 and the deleted count at byte 40, both
  // little-endian.
  int32_t DiskRecordCount() const { return testing::GetLe32(Disk(), 36); }
  int32_t DiskDeletedCount() const { return testing::GetLe32(Disk(), 40); }

  // Must stay above path_, whose initializer uses it: members are initialized in the order of
  // their declaration.
  testing::TempDir dir_;
  std::string path_ = dir_.File("t.db");
};

TEST_F(TableFileTest, OpensTheReminderTable) {
  WriteTable({0, 1, 0});
  TableFile t(path_);
  ASSERT_TRUE(t.IsOpen());
  EXPECT_EQ(t.LastError(), 0);
  // Deleted records keep their number and still count here, so the result is 3 with only two
  // records live.
  EXPECT_EQ(t.RecordCount(), 3);
  EXPECT_EQ(t.DeletedCount(), 1);
  EXPECT_EQ(t.RowSize(), kRow);
  ASSERT_EQ(t.ColumnCount(), 6);
  EXPECT_STREQ(t.Column(1).name.data(), "Message");
  EXPECT_EQ(t.Column(3).offset, 133);
  EXPECT_EQ(t.CurrentRecord(), -1);
}

TEST_F(TableFileTest, EmptyTableReadFailsAndAppendCreatesRecordZero) {
  WriteTable({});
  TableFile t(path_);
  Bytes row(kRow);
  EXPECT_EQ(t.Read(0, row.data()), -1);
  EXPECT_EQ(t.LastError(), 1201);

  const Bytes r = PatternRow(kRow, 7);
  EXPECT_EQ(t.Append(r.data()), 0);
  EXPECT_EQ(t.CurrentRecord(), 0);
  EXPECT_EQ(DiskRecordCount(), 1);
  const Bytes disk = Disk();
  // Exactly one record was added: 316 + 139 = 455 bytes.
  ASSERT_EQ(disk.size(), kData + kRec);
  EXPECT_EQ(disk[kData], 0);
  EXPECT_EQ(Bytes(disk.begin() + kData + 1, disk.end()), r);
  EXPECT_EQ(t.Read(0, row.data()), 1);
  EXPECT_EQ(row, r);
}

TEST_F(TableFileTest, ReadFailuresLeaveBufferAndCurrentRecordAlone) {
  WriteTable({0, 1, 2});
  // The results must be the same with the read cache and without it. Each round opens a fresh
  // handle, so nothing cached or current carries over.
  for (int cache_kb : {256, 0}) {
    TableFile t(path_);
    ASSERT_EQ(t.SetReadCache(cache_kb), 0);
    Bytes row(kRow, 0xEE);
    ASSERT_EQ(t.Read(0, row.data()), 1);
    EXPECT_EQ(row, PatternRow(kRow, 0));
    // The buffer now holds record 0, and a failed read that copied even part of a row would show
    // against this copy.
    const Bytes before = row;
    struct Case {
      int32_t record;
      int code;
    };
    // Record 3 is one past the end of a table of three. INT32_MAX gives a byte offset far beyond
    // 32 bits, so it also tests the range check against overflow. Record 1 is in range but
    // deleted, hence the other code.
    for (const Case& c : {Case{3, 1201}, Case{-1, 1201}, Case{INT32_MAX, 1201}, Case{1, 1202}}) {
      EXPECT_EQ(t.Read(c.record, row.data()), -1) << c.record;
      EXPECT_EQ(t.LastError(), c.code) << c.record;
      EXPECT_EQ(row, before);
      EXPECT_EQ(t.CurrentRecord(), 0);
    }
    // Any flag but 1 is a live record.
    EXPECT_EQ(t.Read(2, row.data()), 1);
    EXPECT_EQ(row, PatternRow(kRow, 2));
    EXPECT_EQ(t.CurrentRecord(), 2);
  }
}

TEST_F(TableFileTest, WriteRewritesALiveRecordAndStoresFlagZero) {
  WriteTable({0, 1, 2});
  TableFile t(path_);
  const Bytes r = PatternRow(kRow, 99);
  EXPECT_EQ(t.Write(2, r.data()), 0);
  EXPECT_EQ(t.CurrentRecord(), 2);
  const Bytes disk = Disk();
  // Record 2 starts at 316 + 2 * 139 = 594. Its flag was 2 before the Write, so a 0 here shows
  // that the flag is rewritten together with the row.
  EXPECT_EQ(disk[kData + 2 * kRec], 0);
  EXPECT_EQ(Bytes(disk.begin() + kData + 2 * kRec + 1, disk.end()), r);
  EXPECT_EQ(DiskRecordCount(), 3);

  // Taken after the good Write, so that the refused ones below can be shown to change no byte.
  const Bytes unchanged = Disk();
  struct Case {
    int32_t record;
    int code;
  };
  // A number out of range gives 1302 and a deleted record 1303: Write neither extends the table
  // nor brings a deleted record back.
  for (const Case& c : {Case{3, 1302}, Case{-1, 1302}, Case{1, 1303}}) {
    EXPECT_EQ(t.Write(c.record, r.data()), -1);
    EXPECT_EQ(t.LastError(), c.code);
  }
  EXPECT_EQ(Disk(), unchanged);
}

TEST_F(TableFileTest, UpdateWritesTheCurrentRecord) {
  WriteTable({0, 0});
  TableFile t(path_);
  const Bytes r = PatternRow(kRow, 50);
  // Update takes no record number and works on the current record, which a newly opened handle
  // does not have.
  EXPECT_EQ(t.Update(r.data()), -1);
  EXPECT_EQ(t.LastError(), 2101);

  Bytes row(kRow);
  ASSERT_EQ(t.Read(1, row.data()), 1);
  EXPECT_EQ(t.Update(r.data()), 0);
  ASSERT_EQ(t.Read(1, row.data()), 1);
  EXPECT_EQ(row, r);
  // The neighbour must still hold its own row, which shows that Update wrote at the offset of
  // record 1 only.
  ASSERT_EQ(t.Read(0, row.data()), 1);
  EXPECT_EQ(row, PatternRow(kRow, 0));
}

TEST_F(TableFileTest, DeleteTwiceCountsOnceAndClearsTheCurrentRecord) {
  WriteTable({0, 0, 0});
  TableFile t(path_);
  Bytes row(kRow);
  // Makes record 1 current, so that deleting it has a current record to clear.
  ASSERT_EQ(t.Read(1, row.data()), 1);
  EXPECT_EQ(t.Delete(1), 0);
  EXPECT_EQ(t.CurrentRecord(), -1);
  EXPECT_EQ(t.DeletedCount(), 1);
  EXPECT_EQ(DiskDeletedCount(), 1);
  EXPECT_EQ(Disk()[kData + kRec], 1);
  // The data stays until compaction.
  const Bytes disk = Disk();
  EXPECT_EQ(Bytes(disk.begin() + kData + kRec + 1, disk.begin() + kData + 2 * kRec),
            PatternRow(kRow, 1));

  // A second Delete must fail and leave the count at 1, or the header would claim more deleted
  // records than there are.
  EXPECT_EQ(t.Delete(1), -1);
  EXPECT_EQ(t.LastError(), 1403);
  EXPECT_EQ(DiskDeletedCount(), 1);
  EXPECT_EQ(t.Delete(3), -1);
  EXPECT_EQ(t.LastError(), 1402);
  EXPECT_EQ(t.Delete(-1), -1);
  EXPECT_EQ(t.LastError(), 1402);
  EXPECT_EQ(t.Read(1, row.data()), -1);
  EXPECT_EQ(t.LastError(), 1202);

  // Update has no record until one is read, written or appended.
  EXPECT_EQ(t.Update(row.data()), -1);
  EXPECT_EQ(t.LastError(), 2101);
  ASSERT_EQ(t.Read(2, row.data()), 1);
  EXPECT_EQ(t.Update(row.data()), 0);
  ASSERT_EQ(t.Delete(2), 0);
  // Append takes number 3 although 1 and 2 are deleted, since freed places are not reused, and it
  // makes the new record current for the Update that follows.
  ASSERT_EQ(t.Append(row.data()), 0);
  EXPECT_EQ(t.Update(row.data()), 0);
  EXPECT_EQ(t.CurrentRecord(), 3);
}

TEST_F(TableFileTest, SuccessDoesNotClearTheLastError) {
  WriteTable({0});
  TableFile t(path_);
  Bytes row(kRow);
  EXPECT_EQ(t.Read(5, row.data()), -1);
  EXPECT_EQ(t.Read(0, row.data()), 1);
  EXPECT_EQ(t.Append(row.data()), 0);
  // The code of the failed Read outlives two successful calls, so a caller has to judge a call by
  // its return value and use LastError only after a failure.
  EXPECT_EQ(t.LastError(), 1201);
}

TEST_F(TableFileTest, ReservedHeaderBytesSurviveAppendAndDelete) {
  ImageSpec image_def;
  image_def.columns = testing::ReminderImageColumns();
  // Each byte gets its own value, 0xA0 to 0xC3, so that shifted bytes show as well as cleared
  // ones.
  for (size_t i = 0; i < 36; ++i) image_def.reserved_front[i] = static_cast<uint8_t>(0xA0 + i);
  image_def.reserved_back = {0xDE, 0xAD, 0xBE, 0xEF};
  image_def.records.push_back(StoredRecord(0, PatternRow(kRow, 1)));
  testing::WriteFileBytes(path_, BuildImage(image_def));
  {
    // The inner block closes the handle before the file is checked, so whatever closing may write
    // is covered too.
    TableFile t(path_);
    const Bytes r = PatternRow(kRow, 2);
    ASSERT_EQ(t.Append(r.data()), 0);
    ASSERT_EQ(t.Delete(0), 0);
  }
  const Bytes disk = Disk();
  for (size_t i = 0; i < 36; ++i) EXPECT_EQ(disk[i], 0xA0 + i);
  EXPECT_EQ(Bytes(disk.begin() + 48, disk.begin() + 52), Bytes({0xDE, 0xAD, 0xBE, 0xEF}));
  EXPECT_EQ(DiskRecordCount(), 2);
  EXPECT_EQ(DiskDeletedCount(), 1);
}

TEST_F(TableFileTest, AppendWritesWhereTheHeaderSaysTheNextRecordGoes) {
  // A crash between a record and its header left one uncounted record.
  ImageSpec image_def;
  image_def.columns = testing::ReminderImageColumns();
  image_def.records = {StoredRecord(0, PatternRow(kRow, 1)), StoredRecord(0, PatternRow(kRow, 2))};
  // The header admits one record while the file holds two whole ones.
  image_def.record_count = 1;
  testing::WriteFileBytes(path_, BuildImage(image_def));

  TableFile t(path_);
  ASSERT_EQ(t.RecordCount(), 1);
  const Bytes r = PatternRow(kRow, 3);
  ASSERT_EQ(t.Append(r.data()), 0);
  EXPECT_EQ(t.CurrentRecord(), 1);
  const Bytes disk = Disk();
  // The new record goes to 316 + 139 = 455, over the uncounted one, so the file keeps its size of
  // 594 bytes instead of growing to a third record.
  EXPECT_EQ(disk.size(), kData + 2 * kRec);
  EXPECT_EQ(DiskRecordCount(), 2);
  // A second handle takes its counts from the file, which proves the header on disk right and not
  // only the first handle's memory.
  TableFile again(path_);
  Bytes row(kRow);
  ASSERT_EQ(again.Read(1, row.data()), 1);
  EXPECT_EQ(row, r);
}

TEST_F(TableFileTest, DeleteDropsTheRecordFromTheResultSet) {
  WriteTable({0, 0, 0, 0});
  struct Case {
    const char* name;
    std::vector<int32_t> entries;
    bool sorted;
    int32_t record;
    std::vector<int32_t> after;
    int32_t live_after;
  };
  // An unsorted set holds record i at entry i or -1 there; a sorted one has no such link. In the
  // last case entry 1 holds record 0, so deleting record 1 must leave it alone. In the third,
  // record 3 lies past a set of two entries. Where the record was not selected, the live count
  // must stay as it was.
  const Case cases[] = {
      {"unsorted entry", {0, -1, 2, 3}, false, 2, {0, -1, -1, 3}, 2},
      {"unsorted, not selected", {0, -1, 2, 3}, false, 1, {0, -1, 2, 3}, 3},
      {"appended after the set", {0, 1}, false, 3, {0, 1}, 2},
      {"sorted: the entry that holds it", {3, 0, 2, 1}, true, 2, {3, 0, -1, 1}, 3},
      {"sorted, not in the set", {3, 0, -1}, true, 1, {3, 0, -1}, 2},
  };
  for (const Case& c : cases) {
    // Delete changes the file, and record 2 is deleted in two of the cases, so each case needs a
    // fresh table.
    WriteTable({0, 0, 0, 0});
    TableFile t(path_);
    TableFileTestPeer::SetResult(t, c.entries, c.sorted);
    ASSERT_EQ(t.Delete(c.record), 0) << c.name;
    ASSERT_EQ(t.ResultSize(), static_cast<int32_t>(c.after.size()));
    for (size_t i = 0; i < c.after.size(); ++i) {
      EXPECT_EQ(t.ResultEntry(static_cast<int32_t>(i)), c.after[i]) << c.name << " at " << i;
    }
    EXPECT_EQ(t.LiveCount(), c.live_after) << c.name;
  }
}

}  // namespace
}  // namespace mindwick
