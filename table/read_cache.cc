// The read cache of a TableFile: one buffer holding a run of whole records,
// [cache_first_, cache_last_], exactly as they are on disk.
//
// How it is filled depends on how it is missed. A read a little ahead of the
// cached run (a scan in record order, which may skip non-members) loads the
// buffer forward from that record in one large read. Any other miss is a
// random read (a walk in sorted order, a jump back): it loads only the small
// aligned block around the record, so that neighbours hit and a miss costs a
// few kilobytes, not a whole window. When random misses keep coming (no scan
// continuing right after the cached run in between), a table that fits in
// kWholeTableMaxKb is read whole into an enlarged buffer, so a sort or a
// sorted walk reads the file about once instead of once per row. A table
// that fits in the buffer anyway is read whole at the first random miss.
//
// Writes go through: Write, Delete and QueryUpdate change the cached copy
// of a record together with the file, and drop the cache when a write fails
// (the bytes on disk are then unknown). So a cached record always equals
// the record on disk, and the flag a write checks can come from the cache.
#include <algorithm>
#include <climits>
#include <cstring>

#include "table/alloc.h"
#include "table/error_text.h"
#include "table/table_file.h"

namespace mindwick {

namespace {

// The block a random miss loads: small enough that a miss is cheap, large
// enough that a record's neighbours come with it.
constexpr int64_t kRandomBlockBytes = 4096;
// Random misses in a row before the whole table is loaded: a few stray jumps
// (a scan restarting at record 0) do not enlarge the cache.
constexpr int kRandomMissesBeforeWhole = 8;

}  // namespace

int TableFile::SetReadCache(int kilobytes) {
  cache_.reset();
  cache_kb_ = 0;
  cache_bytes_ = 0;
  DropCache();
  random_misses_ = 0;
  if (kilobytes == 0) return 0;
  if (kilobytes < 0 || kilobytes > INT_MAX / 1024) return Fail(kErrCacheNoMem);
  // Only bytes that a read has filled are ever taken from the cache.
  auto cache = TryAllocUninit<uint8_t>(static_cast<size_t>(kilobytes) * 1024);
  if (!cache) return Fail(kErrCacheNoMem);
  cache_ = std::move(cache);
  cache_kb_ = kilobytes;
  cache_bytes_ = int64_t{kilobytes} * 1024;
  return 0;
}

void TableFile::DropCache() { cache_first_ = cache_last_ = -1; }

int64_t TableFile::CacheCapacity() const {
  return header_.record_size > 0 ? cache_bytes_ / header_.record_size : 0;
}

void TableFile::NoteWrite() {
  if (!generation_) return;
  const uint64_t before = generation_->fetch_add(1, std::memory_order_acq_rel);
  if (before != seen_generation_) DropCache();
  seen_generation_ = before + 1;
}

uint8_t* TableFile::CachedRecord(int32_t record) {
  if (generation_) {
    const uint64_t now = generation_->load(std::memory_order_acquire);
    if (now != seen_generation_) {
      DropCache();
      seen_generation_ = now;
    }
  }
  if (record < cache_first_ || record > cache_last_) return nullptr;
  return cache_.get() + static_cast<size_t>(record - cache_first_) * header_.record_size;
}

bool TableFile::CacheWholeTable() {
  const int64_t table_bytes = int64_t{header_.record_count} * header_.record_size;
  if (table_bytes <= cache_bytes_) return true;
  if (random_misses_ < kRandomMissesBeforeWhole || table_bytes > kWholeTableMaxKb * 1024) {
    return false;
  }
  auto whole = TryAllocUninit<uint8_t>(static_cast<size_t>(table_bytes));
  if (!whole) return false;  // random reads just stay block by block
  cache_ = std::move(whole);
  cache_bytes_ = table_bytes;
  return true;
}

int TableFile::LoadCache(int32_t record) {
  const int64_t rs = header_.record_size;
  const int64_t count = header_.record_count;
  int64_t first = record;
  int64_t last = record;
  const int64_t capacity = CacheCapacity();
  const bool next = cache_first_ >= 0 && record == cache_last_ + 1;
  const bool ahead = record > cache_last_ && record - cache_last_ <= capacity;
  if (cache_first_ < 0 || ahead) {
    if (next) random_misses_ = 0;
    last = std::min<int64_t>(record + capacity - 1, count - 1);
  } else {
    ++random_misses_;
    if (CacheWholeTable()) {
      first = 0;
      last = count - 1;
    } else {
      const int64_t per_block = std::clamp<int64_t>(kRandomBlockBytes / rs, 1, capacity);
      first = record - record % per_block;
      last = std::min(first + per_block - 1, count - 1);
    }
  }
  DropCache();
  const auto want = static_cast<size_t>((last - first + 1) * rs);
  size_t got = 0;
  if (!file_->ReadAt(RecordOffset(static_cast<int32_t>(first)), cache_.get(), want, &got)) {
    return FailOs(kErrReadIo);
  }
  const auto whole = static_cast<int64_t>(got / static_cast<size_t>(rs));
  if (whole > 0) {
    cache_first_ = static_cast<int32_t>(first);
    cache_last_ = static_cast<int32_t>(first + whole - 1);
  }
  // A file that ends early holds fewer records than its header counts.
  if (first + whole <= record) return Fail(kErrReadIo);
  return 0;
}

}  // namespace mindwick
