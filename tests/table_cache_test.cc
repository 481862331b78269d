// The read cache, observed through a FileSystem that records every read and
// write: a scan reads each byte once in large reads, QueryUpdate and a walk in
// sorted order read the table about once (at most twice its size), writes keep
// the cached records true so that reading them back needs no file access, and
// reads without a usable cache give the same rows.
#include <gtest/gtest.h>

#include <cstring>

#include "table/table_file.h"
#include "tests/support/fault_file_system.h"
#include "tests/support/mem_file_system.h"
#include "tests/support/table_image.h"

namespace mindwick {
namespace {

using testing::Bytes;
using testing::FaultFileSystem;
using testing::FsOp;
using testing::ImageSpec;
using testing::MemFileSystem;
using testing::PatternRow;

constexpr int kRow = 138;
constexpr int kRecord = kRow + 1;
constexpr int kDateAt = 129;  // the Date column's offset in the row

// A row whose Date jumps about with the record number, so that a sort by
// Date orders the records far from their file order.
Bytes ScatteredRow(int i) {
  Bytes row = PatternRow(kRow, static_cast<uint8_t>(i));
  const auto date = static_cast<int32_t>((static_cast<uint32_t>(i) * 2654435761u) >> 1);
  std::memcpy(row.data() + kDateAt, &date, sizeof date);  // little-endian host
  return row;
}

class TableCacheTest : public ::testing::Test {
 protected:
  // `records` records; every `deleted_every`-th one (from record 0) deleted.
  void Make(int records, int deleted_every = 0) {
    ImageSpec image_def;
    image_def.columns = testing::ReminderImageColumns();
    for (int i = 0; i < records; ++i) {
      const uint8_t flag = (deleted_every && i % deleted_every == 0) ? 1 : 0;
      image_def.records.push_back(testing::StoredRecord(flag, ScatteredRow(i)));
    }
    mem_.SetFile("t.db", testing::BuildImage(image_def));
    table_bytes_ = int64_t{records} * kRecord;
  }
  size_t ReadsSince(size_t mark) const { return fs_.Reads().size() - mark; }
  int64_t BytesSince(size_t mark) const {
    int64_t total = 0;
    for (size_t i = mark; i < fs_.Reads().size(); ++i) total += fs_.Reads()[i].got;
    return total;
  }

  MemFileSystem mem_;
  FaultFileSystem fs_{&mem_};
  int64_t table_bytes_ = 0;
};

TEST_F(TableCacheTest, ScanInRecordOrderReadsEachByteOnceInLargeReads) {
  Make(5000);
  TableFile t("t.db", &fs_);
  const size_t mark = fs_.Reads().size();
  Bytes row(kRow);
  for (int32_t i = 0; i < 5000; ++i) {
    ASSERT_EQ(t.Read(i, row.data()), 1) << i;
    ASSERT_EQ(row, ScatteredRow(i)) << i;
  }
  EXPECT_EQ(BytesSince(mark), table_bytes_);
  EXPECT_LE(ReadsSince(mark), size_t(table_bytes_ / (TableFile::kDefaultCacheKb * 1024) + 1));
}

TEST_F(TableCacheTest, QueryUpdateReadsTheTableOnceAndWritesOncePerRun) {
  // 20 000 records, about ten times the cache; every 1000th deleted, so the
  // members form runs between them.
  Make(20000, 1000);
  TableFile t("t.db", &fs_);
  fs_.ResetCounts();
  ASSERT_EQ(t.QueryUpdate("LastDayDone = 7"), 20000 - 20);
  EXPECT_LE(BytesSince(0), 2 * table_bytes_);
  // One write per run of live records held by one cache window.
  const int windows = static_cast<int>(table_bytes_ / (TableFile::kDefaultCacheKb * 1024)) + 1;
  EXPECT_LE(fs_.Calls(FsOp::kWrite), 20 + windows);

  // Every byte on disk is what one rewrite per live record gives.
  const Bytes disk = mem_.GetFile("t.db");
  const int64_t data_at = static_cast<int64_t>(disk.size()) - table_bytes_;
  for (int i = 0; i < 20000; ++i) {
    const uint8_t* stored = disk.data() + data_at + int64_t{i} * kRecord;
    Bytes expected = ScatteredRow(i);
    if (i % 1000 != 0) expected[137] = 7;
    ASSERT_EQ(stored[0], i % 1000 == 0 ? 1 : 0) << i;
    ASSERT_EQ(Bytes(stored + 1, stored + kRecord), expected) << i;
  }
}

TEST_F(TableCacheTest, SortAndSortedRefillReadTheTableAboutOnce) {
  // About ten times the cache, and sorted twice: the second sort reads its
  // keys, and every refill its rows, in an order far from the file's.
  Make(20000, 7);
  TableFile t("t.db", &fs_);
  ASSERT_GT(t.QueryReset(), 0);
  ASSERT_EQ(t.Sort("Date"), 0);
  for (const char* column : {"Message", "Date"}) {
    const size_t mark = fs_.Reads().size();
    ASSERT_EQ(t.Sort(column), 0) << column;
    int rows = 0;
    for (const uint8_t* row = t.First(); row != nullptr; row = t.Next()) ++rows;
    EXPECT_EQ(rows, t.LiveCount()) << column;
    EXPECT_LE(BytesSince(mark), 2 * table_bytes_) << column;
  }
}

TEST_F(TableCacheTest, WritesKeepTheCachedRecordsTrue) {
  Make(10);
  TableFile t("t.db", &fs_);
  Bytes row(kRow);
  ASSERT_EQ(t.Read(0, row.data()), 1);
  const size_t mark = fs_.Reads().size();
  const Bytes r = PatternRow(kRow, 200);
  ASSERT_EQ(t.Write(5, r.data()), 0);
  ASSERT_EQ(t.Delete(6), 0);
  ASSERT_EQ(t.Read(5, row.data()), 1);
  EXPECT_EQ(row, r);
  EXPECT_EQ(t.Read(6, row.data()), -1);
  EXPECT_EQ(t.LastError(), 1202);
  ASSERT_EQ(t.Read(3, row.data()), 1);
  EXPECT_EQ(row, ScatteredRow(3));
  EXPECT_EQ(ReadsSince(mark), 0u);  // the flags checked came from the cache too

  // An appended record lies past the cached ones and is read from the file.
  const Bytes appended = PatternRow(kRow, 77);
  ASSERT_EQ(t.Append(appended.data()), 0);
  ASSERT_EQ(t.Read(10, row.data()), 1);
  EXPECT_EQ(row, appended);
}

TEST_F(TableCacheTest, AFailedWriteLeavesNoStaleCopy) {
  Make(10);
  TableFile t("t.db", &fs_);
  Bytes row(kRow);
  ASSERT_EQ(t.Read(0, row.data()), 1);
  // The row's write is torn after 10 bytes: the disk holds neither version,
  // and reading the record back must show the disk, not the cache.
  fs_.SetTornBytes(10);
  fs_.FailAt(FsOp::kWrite, 1);
  const Bytes r = PatternRow(kRow, 200);
  ASSERT_EQ(t.Write(4, r.data()), -1);
  fs_.Disarm();
  ASSERT_EQ(t.Read(4, row.data()), 1);
  Bytes torn = ScatteredRow(4);
  std::memcpy(torn.data(), r.data(), 10);
  EXPECT_EQ(row, torn);
}

TEST_F(TableCacheTest, WithoutAUsableCacheEveryReadGoesToTheFileWithTheSameRows) {
  Make(50, 7);
  std::vector<std::pair<int, Bytes>> reference;
  {
    TableFile t("t.db", &fs_);
    Bytes row(kRow);
    for (int32_t i = 0; i < 50; ++i) {
      const int r = t.Read(i, row.data());
      reference.push_back({r == 1 ? 1 : t.LastError(), row});
    }
  }
  // 0 KB: no cache; a 1 KB cache holds 7 records and must agree too.
  for (int kb : {0, 1}) {
    TableFile t("t.db", &fs_);
    ASSERT_EQ(t.SetReadCache(kb), 0);
    Bytes row(kRow);
    for (int32_t i = 0; i < 50; ++i) {
      const int r = t.Read(i, row.data());
      EXPECT_EQ(r == 1 ? 1 : t.LastError(), reference[i].first) << kb << " " << i;
      EXPECT_EQ(row, reference[i].second) << kb << " " << i;
    }
  }
}

TEST_F(TableCacheTest, CacheSmallerThanARecordReadsLikeNoCache) {
  ImageSpec image_def;
  image_def.columns = {{"Text", 0, 2000, 0}};
  image_def.records = {testing::StoredRecord(0, PatternRow(2000, 1)),
                       testing::StoredRecord(1, PatternRow(2000, 2)),
                       testing::StoredRecord(0, PatternRow(2000, 3))};
  mem_.SetFile("wide.db", testing::BuildImage(image_def));
  TableFile t("wide.db", &fs_);
  ASSERT_EQ(t.SetReadCache(1), 0);
  Bytes row(2000);
  EXPECT_EQ(t.Read(2, row.data()), 1);
  EXPECT_EQ(row, PatternRow(2000, 3));
  EXPECT_EQ(t.Read(1, row.data()), -1);
  EXPECT_EQ(t.LastError(), 1202);
  EXPECT_EQ(t.QueryUpdate("Text = x"), 2);
  TableFile check("wide.db", &mem_);
  ASSERT_EQ(check.Read(2, row.data()), 1);
  EXPECT_EQ(row[0], 'x');
}

TEST_F(TableCacheTest, AFailedSetReadCacheLeavesReadsWorking) {
  Make(10);
  TableFile t("t.db", &fs_);
  Bytes row(kRow);
  ASSERT_EQ(t.Read(0, row.data()), 1);
  EXPECT_EQ(t.SetReadCache(-1), -1);
  EXPECT_EQ(t.LastError(), 2601);
  EXPECT_EQ(t.Read(3, row.data()), 1);
  EXPECT_EQ(row, ScatteredRow(3));
}

}  // namespace
}  // namespace mindwick
