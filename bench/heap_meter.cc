/*
 * Replaces global allocation operators with versions that keep a running count of live bytes and
 * its highest value. The new forms here go through Allocate and the delete forms through Release,
 * and the two must stay paired, since Release reads the size that Allocate put in front of the
 * block. Each reset function notes a starting level, and its matching reader returns the rise
 * above it.
 */
#include "bench/heap_meter.h"

#include <sqlite3.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace mindwick::bench {

namespace {

std::atomic<size_t> live_bytes{0};
std::atomic<size_t> peak_bytes{0};
std::atomic<size_t> base_bytes{0};
sqlite3_int64 sqlite_base = 0;

// Each block carries its size in front, so delete knows what it frees.
constexpr size_t kPrefix = alignof(std::max_align_t);

void* Allocate(size_t n) {
  auto* p = static_cast<unsigned char*>(std::malloc(n + kPrefix));
  if (!p) return nullptr;
  *reinterpret_cast<size_t*>(p) = n;
  const size_t now = live_bytes.fetch_add(n, std::memory_order_relaxed) + n;
  size_t peak = peak_bytes.load(std::memory_order_relaxed);
  // A failed exchange reloads peak, so the loop also ends once another thread has stored a higher
  // value.
  while (now > peak && !peak_bytes.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
  }
  // Moving on by a whole alignment unit keeps the returned address aligned for ordinary types.
  return p + kPrefix;
}

void Release(void* q) {
  if (!q) return;
  auto* p = static_cast<unsigned char*>(q) - kPrefix;
  live_bytes.fetch_sub(*reinterpret_cast<size_t*>(p), std::memory_order_relaxed);
  std::free(p);
}

}  // namespace

void ResetHeapPeak() {
  const size_t now = live_bytes.load(std::memory_order_relaxed);
  base_bytes.store(now, std::memory_order_relaxed);
  peak_bytes.store(now, std::memory_order_relaxed);
}

// With 1000 bytes live at the reset, a rise to 1500 and a fall to 800, this gives 500.
size_t HeapPeakSinceReset() {
  return peak_bytes.load(std::memory_order_relaxed) - base_bytes.load(std::memory_order_relaxed);
}

void ResetSqlitePeak() {
  sqlite_base = sqlite3_memory_used();
  sqlite3_memory_highwater(1);
}

size_t SqlitePeakSinceReset() {
  // The argument 0 reads the mark without resetting it, so the peak can be read again.
  const sqlite3_int64 peak = sqlite3_memory_highwater(0) - sqlite_base;
  return peak > 0 ? static_cast<size_t>(peak) : 0;
}

}  // namespace mindwick::bench

using mindwick::bench::Allocate;
using mindwick::bench::Release;

void* operator new(size_t n) {
  if (void* p = Allocate(n)) return p;
  throw std::bad_alloc();
}
void* operator new[](size_t n) {
  if (void* p = Allocate(n)) return p;
  throw std::bad_alloc();
}
void* operator new(size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void* operator new[](size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, size_t) noexcept { Release(p); }
void operator delete[](void* p, size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
