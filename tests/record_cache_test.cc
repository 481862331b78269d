// The read cache on its own, over a file that serves a table's records from
// memory and records every read: which records each miss loads, when the
// whole table comes in, what a short or failing file gives, and that a
// write counted by another handle empties the cache.
#include "table/record_cache.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace mindwick {
namespace {

constexpr int64_t kRecordSize = 100;
constexpr int64_t kDataOffset = 52;

// Record n's bytes are all n % 251 (the flag byte too), after a header.
class RecordsFile : public File {
 public:
  RecordsFile(int64_t records, int64_t on_disk) : bytes_(kDataOffset + kRecordSize * on_disk) {
    for (int64_t n = 0; n < on_disk; ++n) {
      std::memset(bytes_.data() + kDataOffset + kRecordSize * n, static_cast<int>(n % 251),
                  kRecordSize);
    }
    geometry.data_offset = kDataOffset;
    geometry.record_size = kRecordSize;
    geometry.record_count = records;
  }
  bool ReadAt(int64_t offset, void* buf, size_t n, size_t* got) override {
    reads.push_back({offset, static_cast<int64_t>(n)});
    if (fail) {
      errno = EIO;
      return false;
    }
    const auto size = static_cast<int64_t>(bytes_.size());
    const int64_t have = offset >= size ? 0 : std::min<int64_t>(size - offset, n);
    if (have > 0) std::memcpy(buf, bytes_.data() + offset, static_cast<size_t>(have));
    *got = static_cast<size_t>(have);
    return true;
  }
  bool WriteAt(int64_t, const void*, size_t) override { return false; }
  bool Flush() override { return true; }
  bool Sync() override { return true; }
  bool Size(int64_t* size) override {
    *size = static_cast<int64_t>(bytes_.size());
    return true;
  }

  struct Read {
    int64_t offset, bytes;
  };
  std::vector<Read> reads;
  RecordGeometry geometry;
  bool fail = false;

 private:
  std::vector<uint8_t> bytes_;
};

// Fills for each record in turn and checks the run the last one left.
struct FillCase {
  const char* name;
  int cache_kb;
  int64_t records;
  std::vector<int32_t> wanted;
  int32_t first, last;
};

TEST(RecordCacheTest, EachMissLoadsTheRunItsKindCallsFor) {
  // 1 KB holds 10 records; the random block of 4 KB holds 40.
  const FillCase cases[] = {
      {"a first read loads forward", 1, 1000, {0}, 0, 9},
      {"reading on past the run loads forward", 1, 1000, {0, 10}, 10, 19},
      {"a little ahead loads forward from there", 1, 1000, {0, 15}, 15, 24},
      {"forward stops at the counted end", 1, 1000, {995}, 995, 999},
      {"a jump back loads the aligned block around it", 1, 1000, {500, 3}, 0, 9},
      {"a small table is read whole at a random miss", 64, 100, {50, 3}, 0, 99},
      {"eight random misses in a row bring the whole table",
       1,
       1000,
       {900, 1, 800, 2, 700, 3, 600, 4, 500, 5, 400, 6, 300, 7, 200, 8, 100},
       0,
       999},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    RecordsFile file(c.records, c.records);
    RecordCache cache;
    ASSERT_TRUE(cache.Resize(c.cache_kb));
    for (int32_t record : c.wanted) {
      if (cache.Find(record, kRecordSize) == nullptr) {
        ASSERT_EQ(cache.Fill(&file, file.geometry, record), RecordCache::Load::kLoaded);
      }
    }
    EXPECT_EQ(cache.First(), c.first);
    EXPECT_EQ(cache.Last(), c.last);
    for (int32_t r : {c.first, c.last}) {
      const uint8_t* stored = cache.Find(r, kRecordSize);
      ASSERT_NE(stored, nullptr);
      EXPECT_EQ(stored[kRecordSize - 1], r % 251);
    }
  }
}

TEST(RecordCacheTest, AShortOrFailingFileSaysSo) {
  RecordsFile shorter(100, 40);  // the header counts 100, the file holds 40
  RecordCache cache;
  ASSERT_TRUE(cache.Resize(1));
  EXPECT_EQ(cache.Fill(&shorter, shorter.geometry, 35), RecordCache::Load::kLoaded);
  EXPECT_EQ(cache.Last(), 39);
  EXPECT_EQ(cache.Fill(&shorter, shorter.geometry, 60), RecordCache::Load::kShort);

  RecordsFile failing(100, 100);
  failing.fail = true;
  errno = 0;
  EXPECT_EQ(cache.Fill(&failing, failing.geometry, 0), RecordCache::Load::kReadFailed);
  EXPECT_EQ(errno, EIO);
  EXPECT_EQ(cache.Find(0, kRecordSize), nullptr);
}

TEST(RecordCacheTest, AWriteCountedByAnotherHandleEmptiesTheCache) {
  RecordsFile file(100, 100);
  auto generation = std::make_shared<WriteGeneration>(0);
  RecordCache mine, other;
  ASSERT_TRUE(mine.Resize(16));
  ASSERT_TRUE(other.Resize(16));
  mine.Watch(generation);
  other.Watch(generation);
  ASSERT_EQ(mine.Fill(&file, file.geometry, 0), RecordCache::Load::kLoaded);

  mine.NoteWrite();  // its own write keeps what it holds
  EXPECT_NE(mine.Find(5, kRecordSize), nullptr);
  other.NoteWrite();
  EXPECT_EQ(mine.Find(5, kRecordSize), nullptr);
}

TEST(RecordCacheTest, SizesItCannotHaveTurnItOff) {
  RecordCache cache;
  for (int kb : {-1, 1 << 30}) {
    EXPECT_FALSE(cache.Resize(kb)) << kb;
    EXPECT_EQ(cache.Capacity(kRecordSize), 0) << kb;
  }
  EXPECT_TRUE(cache.Resize(0));
  EXPECT_EQ(cache.Capacity(kRecordSize), 0);
}

}  // namespace
}  // namespace mindwick
