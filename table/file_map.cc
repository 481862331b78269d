// The maps and their SIGBUS guard (see file_map.h). Each live map holds a
// slot of a fixed table: its address range and its lost mark. The handler
// looks only at slots that are active, and does only what is safe in a
// signal handler: atomic loads and stores, and the mmap system call.
#include "table/file_map.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <mutex>

namespace mindwick {

namespace {

constexpr int kSlots = 256;  // maps alive at once; more just read instead
enum SlotState : int { kFree = 0, kBusy = 1, kActive = 2 };

struct Slot {
  std::atomic<int> state{kFree};
  std::atomic<uintptr_t> begin{0};
  std::atomic<uintptr_t> end{0};
  std::atomic<bool> lost{false};
};
static_assert(std::atomic<uintptr_t>::is_always_lock_free);
static_assert(std::atomic<int>::is_always_lock_free);
static_assert(std::atomic<bool>::is_always_lock_free);

Slot g_slots[kSlots];
uintptr_t g_page_size = 4096;
struct sigaction g_previous;
bool g_installed = false;

// Puts zero pages over [page of addr, end of its map) and marks the map
// lost; false when the address is in no map.
bool CoverLostPages(uintptr_t addr) {
  for (Slot& slot : g_slots) {
    if (slot.state.load(std::memory_order_acquire) != kActive) continue;
    const uintptr_t begin = slot.begin.load(std::memory_order_relaxed);
    const uintptr_t end = slot.end.load(std::memory_order_relaxed);
    if (addr < begin || addr >= end) continue;
    const uintptr_t page = addr & ~(g_page_size - 1);
    const int saved = errno;
    void* zeros = ::mmap(reinterpret_cast<void*>(page), end - page, PROT_READ,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    errno = saved;
    if (zeros == MAP_FAILED) return false;
    slot.lost.store(true, std::memory_order_relaxed);
    return true;
  }
  return false;
}

void OnSigbus(int sig, siginfo_t* info, void* context) {
  // si_code > 0: raised by a fault, not sent by another process.
  if (info != nullptr && info->si_code > 0 &&
      CoverLostPages(reinterpret_cast<uintptr_t>(info->si_addr))) {
    return;  // the access is repeated and now reads zeros
  }
  if ((g_previous.sa_flags & SA_SIGINFO) != 0 && g_previous.sa_sigaction != nullptr) {
    g_previous.sa_sigaction(sig, info, context);
    return;
  }
  if (g_previous.sa_handler != SIG_DFL && g_previous.sa_handler != SIG_IGN) {
    g_previous.sa_handler(sig);
    return;
  }
  // Nobody else wanted it: the default action, which ends the process. A
  // fault repeats on return; a sent signal is raised again.
  ::signal(SIGBUS, SIG_DFL);
  ::raise(SIGBUS);
}

bool InstallHandler() {
  static std::once_flag once;
  std::call_once(once, [] {
    const long page = ::sysconf(_SC_PAGESIZE);
    if (page > 0) g_page_size = static_cast<uintptr_t>(page);
    struct sigaction action {};
    action.sa_sigaction = OnSigbus;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    g_installed = ::sigaction(SIGBUS, &action, &g_previous) == 0;
  });
  return g_installed;
}

int ClaimSlot() {
  for (int i = 0; i < kSlots; ++i) {
    int expected = kFree;
    if (g_slots[i].state.compare_exchange_strong(expected, kBusy, std::memory_order_acq_rel)) {
      return i;
    }
  }
  return -1;
}

}  // namespace

std::unique_ptr<FileMap> FileMap::Create(int fd, int64_t size) {
  if (size <= 0 || static_cast<uint64_t>(size) > SIZE_MAX / 2) return nullptr;
  if (!InstallHandler()) return nullptr;
  const int slot = ClaimSlot();
  if (slot < 0) return nullptr;
  const size_t length =
      (static_cast<size_t>(size) + g_page_size - 1) & ~static_cast<size_t>(g_page_size - 1);
  void* data = ::mmap(nullptr, length, PROT_READ, MAP_SHARED, fd, 0);
  if (data == MAP_FAILED) {
    g_slots[slot].state.store(kFree, std::memory_order_release);
    return nullptr;
  }
  Slot& s = g_slots[slot];
  s.begin.store(reinterpret_cast<uintptr_t>(data), std::memory_order_relaxed);
  s.end.store(reinterpret_cast<uintptr_t>(data) + length, std::memory_order_relaxed);
  s.lost.store(false, std::memory_order_relaxed);
  s.state.store(kActive, std::memory_order_release);
  return std::unique_ptr<FileMap>(
      new FileMap(static_cast<const uint8_t*>(data), size, length, slot, &s.lost));
}

FileMap::~FileMap() {
  Slot& s = g_slots[slot_];
  s.state.store(kBusy, std::memory_order_release);
  ::munmap(const_cast<uint8_t*>(data_), length_);
  s.state.store(kFree, std::memory_order_release);
}

void FileMap::Prefault(int64_t offset, int64_t length) {
  if (offset < 0 || length <= 0 || offset >= size_) return;
  const auto page = static_cast<int64_t>(g_page_size);
  const int64_t last = std::min<int64_t>(offset + length, size_);
  // The pages stay set up while the map lives (or come back by faults):
  // a second pass asks only for what the first did not.
  if (offset < prefaulted_) offset = prefaulted_;
  if (offset >= last) return;
  prefaulted_ = last;
  const int64_t first = offset - offset % page;
  // MADV_POPULATE_READ needs Linux 5.14; older kernels refuse it and the
  // pages come in by faults as before. A page past a shrunk file's end is
  // refused too, without a signal.
  ::madvise(const_cast<uint8_t*>(data_) + first, static_cast<size_t>(last - first),
            MADV_POPULATE_READ);
}

}  // namespace mindwick
