#include "table/record_cache.h"

#include <algorithm>
#include <climits>

#include "table/alloc.h"

namespace mindwick {

namespace {

// The block a random miss loads: small enough that a miss is cheap, large
// enough that a record's neighbours come with it.
constexpr int64_t kRandomBlockBytes = 4096;
// Random misses in a row before the whole table is loaded: a few stray jumps
// (a scan restarting at record 0) do not enlarge the cache.
constexpr int kRandomMissesBeforeWhole = 8;

}  // namespace

bool RecordCache::Resize(int kilobytes) {
  buffer_.reset();
  bytes_ = 0;
  Reset();
  if (kilobytes == 0) return true;
  if (kilobytes < 0 || kilobytes > INT_MAX / 1024) return false;
  // Only bytes that a read has filled are ever taken from the cache.
  auto buffer = TryAllocUninit<uint8_t>(static_cast<size_t>(kilobytes) * 1024);
  if (!buffer) return false;
  buffer_ = std::move(buffer);
  bytes_ = int64_t{kilobytes} * 1024;
  return true;
}

void RecordCache::Watch(std::shared_ptr<WriteGeneration> generation) {
  generation_ = std::move(generation);
  seen_generation_ = generation_ ? generation_->load(std::memory_order_acquire) : 0;
}

void RecordCache::NoteWrite() {
  if (!generation_) return;
  const uint64_t before = generation_->fetch_add(1, std::memory_order_acq_rel);
  if (before != seen_generation_) Drop();
  seen_generation_ = before + 1;
}

uint8_t* RecordCache::Find(int32_t record, int64_t record_size) {
  if (generation_) {
    const uint64_t now = generation_->load(std::memory_order_acquire);
    if (now != seen_generation_) {
      Drop();
      seen_generation_ = now;
    }
  }
  if (record < first_ || record > last_) return nullptr;
  return buffer_.get() + static_cast<size_t>(record - first_) * static_cast<size_t>(record_size);
}

bool RecordCache::LoadWholeTable(const RecordGeometry& geometry) {
  const int64_t table_bytes = geometry.record_count * geometry.record_size;
  if (table_bytes <= bytes_) return true;
  if (random_misses_ < kRandomMissesBeforeWhole || table_bytes > kWholeTableMaxKb * 1024) {
    return false;
  }
  auto whole = TryAllocUninit<uint8_t>(static_cast<size_t>(table_bytes));
  if (!whole) return false;  // random reads just stay block by block
  buffer_ = std::move(whole);
  bytes_ = table_bytes;
  return true;
}

RecordCache::Load RecordCache::Fill(File* file, const RecordGeometry& geometry, int32_t record) {
  const int64_t rs = geometry.record_size;
  const int64_t count = geometry.record_count;
  int64_t first = record;
  int64_t last = record;
  const int64_t capacity = Capacity(rs);
  const bool next = first_ >= 0 && record == last_ + 1;
  const bool ahead = record > last_ && record - last_ <= capacity;
  if (first_ < 0 || ahead) {
    if (next) random_misses_ = 0;
    last = std::min<int64_t>(record + capacity - 1, count - 1);
  } else {
    ++random_misses_;
    if (LoadWholeTable(geometry)) {
      first = 0;
      last = count - 1;
    } else {
      const int64_t per_block = std::clamp<int64_t>(kRandomBlockBytes / rs, 1, capacity);
      first = record - record % per_block;
      last = std::min(first + per_block - 1, count - 1);
    }
  }
  Drop();
  const auto want = static_cast<size_t>((last - first + 1) * rs);
  size_t got = 0;
  if (!file->ReadAt(geometry.Offset(first), buffer_.get(), want, &got)) return Load::kReadFailed;
  const auto whole = static_cast<int64_t>(got / static_cast<size_t>(rs));
  if (whole > 0) {
    first_ = static_cast<int32_t>(first);
    last_ = static_cast<int32_t>(first + whole - 1);
  }
  // A file that ends early holds fewer records than its header counts.
  if (first + whole <= record) return Load::kShort;
  return Load::kLoaded;
}

}  // namespace mindwick
