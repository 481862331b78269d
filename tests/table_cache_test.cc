// The read cache, observed through a FileSystem that records every read: a
// scan in record order costs one large read per window, a Write shortens the
// window, a Delete empties it, and reads without a cache (or with one smaller
// than a record) go to the file and give the same rows.
#include <gtest/gtest.h>

#include "table/table_file.h"
#include "tests/support/fault_file_system.h"
#include "tests/support/mem_file_system.h"
#include "tests/support/table_image.h"

namespace mindwick {
namespace {

using testing::Bytes;
using testing::FaultFileSystem;
using testing::ImageSpec;
using testing::MemFileSystem;
using testing::PatternRow;

constexpr int kRow = 138;
constexpr int kPerWindow = 256 * 1024 / 139;  // 1885

class TableCacheTest : public ::testing::Test {
 protected:
  void Make(int records, int deleted_every = 0) {
    ImageSpec image_def;
    image_def.columns = testing::ReminderImageColumns();
    for (int i = 0; i < records; ++i) {
      const uint8_t flag = (deleted_every && i % deleted_every == 0) ? 1 : 0;
      image_def.records.push_back(
          testing::StoredRecord(flag, PatternRow(kRow, static_cast<uint8_t>(i))));
    }
    mem_.SetFile("t.db", testing::BuildImage(image_def));
  }
  size_t ReadsSince(size_t mark) const { return fs_.Reads().size() - mark; }

  MemFileSystem mem_;
  FaultFileSystem fs_{&mem_};
};

TEST_F(TableCacheTest, ScanInRecordOrderReadsWholeWindows) {
  Make(5000);
  TableFile t("t.db", &fs_);
  const size_t mark = fs_.Reads().size();
  Bytes row(kRow);
  for (int32_t i = 0; i < 5000; ++i) ASSERT_EQ(t.Read(i, row.data()), 1) << i;
  ASSERT_EQ(ReadsSince(mark), 3u);  // 1885 + 1885 + 1230 records
  const auto& reads = fs_.Reads();
  EXPECT_EQ(reads[mark].offset, 316);
  EXPECT_EQ(reads[mark].wanted, size_t{kPerWindow} * 139);
  EXPECT_EQ(reads[mark + 1].offset, 316 + int64_t{kPerWindow} * 139);
  EXPECT_EQ(reads[mark + 2].wanted, size_t{5000 - 2 * kPerWindow} * 139);
  EXPECT_EQ(t.CacheFirst(), 2 * kPerWindow);
  EXPECT_EQ(t.CacheLast(), 4999);
}

TEST_F(TableCacheTest, WindowReachesForwardFromTheRecordThatLoadedIt) {
  Make(100);
  TableFile t("t.db", &fs_);
  Bytes row(kRow);
  ASSERT_EQ(t.Read(40, row.data()), 1);
  EXPECT_EQ(t.CacheFirst(), 40);
  EXPECT_EQ(t.CacheLast(), 99);
  const size_t mark = fs_.Reads().size();
  ASSERT_EQ(t.Read(99, row.data()), 1);
  EXPECT_EQ(ReadsSince(mark), 0u);
  ASSERT_EQ(t.Read(39, row.data()), 1);  // before the window: reload from 39
  EXPECT_EQ(ReadsSince(mark), 1u);
  EXPECT_EQ(t.CacheFirst(), 39);
}

TEST_F(TableCacheTest, WriteInsideTheWindowShortensIt) {
  Make(10);
  TableFile t("t.db", &fs_);
  Bytes row(kRow);
  ASSERT_EQ(t.Read(0, row.data()), 1);
  const Bytes r = PatternRow(kRow, 200);
  ASSERT_EQ(t.Write(5, r.data()), 0);
  EXPECT_EQ(t.CacheFirst(), 0);
  EXPECT_EQ(t.CacheLast(), 4);

  size_t mark = fs_.Reads().size();
  ASSERT_EQ(t.Read(3, row.data()), 1);  // before the written record: cached
  EXPECT_EQ(ReadsSince(mark), 0u);
  EXPECT_EQ(row, PatternRow(kRow, 3));
  ASSERT_EQ(t.Read(5, row.data()), 1);  // the written record: from the file
  EXPECT_EQ(ReadsSince(mark), 1u);
  EXPECT_EQ(row, r);

  // A write outside the window leaves it alone.
  mark = fs_.Reads().size();
  ASSERT_EQ(t.Write(2, r.data()), 0);
  EXPECT_EQ(t.CacheFirst(), 5);
  EXPECT_EQ(t.CacheLast(), 9);
}

TEST_F(TableCacheTest, DeleteEmptiesTheWindowAndAppendNeedsNoChange) {
  Make(10);
  TableFile t("t.db", &fs_);
  Bytes row(kRow);
  ASSERT_EQ(t.Read(0, row.data()), 1);
  ASSERT_EQ(t.Delete(9), 0);
  EXPECT_EQ(t.CacheLast(), -1);
  ASSERT_EQ(t.Read(0, row.data()), 1);
  const Bytes r = PatternRow(kRow, 77);
  ASSERT_EQ(t.Append(r.data()), 0);
  EXPECT_EQ(t.CacheLast(), 9);  // the window stops at the old last record
  ASSERT_EQ(t.Read(10, row.data()), 1);
  EXPECT_EQ(row, r);
  EXPECT_EQ(t.Read(9, row.data()), -1);
  EXPECT_EQ(t.LastError(), 1202);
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
  // 0 KB: no cache. 1 KB with a record of 1025 bytes would hold no record;
  // here a 1 KB cache holds 7 records, so it must also agree.
  for (int kb : {0, 1}) {
    TableFile t("t.db", &fs_);
    ASSERT_EQ(t.SetReadCache(kb), 0);
    const size_t mark = fs_.Reads().size();
    Bytes row(kRow);
    for (int32_t i = 0; i < 50; ++i) {
      const int r = t.Read(i, row.data());
      EXPECT_EQ(r == 1 ? 1 : t.LastError(), reference[i].first) << kb << " " << i;
      EXPECT_EQ(row, reference[i].second) << kb << " " << i;
    }
    // 50 flag reads and the data reads of the live records; 8 windows of 7.
    EXPECT_EQ(ReadsSince(mark), kb == 0 ? 50u + 42u : 8u) << kb;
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
  EXPECT_EQ(t.CacheFirst(), -1);
}

TEST_F(TableCacheTest, SetReadCacheForgetsTheWindow) {
  Make(10);
  TableFile t("t.db", &fs_);
  Bytes row(kRow);
  ASSERT_EQ(t.Read(0, row.data()), 1);
  ASSERT_EQ(t.SetReadCache(64), 0);
  EXPECT_EQ(t.CacheFirst(), -1);
  EXPECT_EQ(t.CacheLast(), -1);
  EXPECT_EQ(t.SetReadCache(-1), -1);
  EXPECT_EQ(t.LastError(), 2601);
  // No cache remains after a failure; reads still work.
  EXPECT_EQ(t.Read(3, row.data()), 1);
  EXPECT_EQ(t.CacheFirst(), -1);
}

}  // namespace
}  // namespace mindwick
