// Allocation of the engine's buffers, with a seam that lets tests make the
// n-th allocation fail so that every out-of-memory code can be produced. The
// fault switch is thread-local, so a test arming it affects only its own
// thread.
#ifndef MINDWICK_TABLE_ALLOC_H_
#define MINDWICK_TABLE_ALLOC_H_

#include <cstddef>
#include <memory>
#include <new>

namespace mindwick {

namespace alloc_fault {
// The allocation after `skip` further successful ones fails (0 = the next).
void FailAfter(int skip);
void Disarm();
// True when the armed allocation is due now; consumes the countdown.
bool Tick();
}  // namespace alloc_fault

// nullptr when memory runs out, or when a test made this allocation fail.
template <typename T>
std::unique_ptr<T[]> TryAllocArray(size_t n) {
  if (alloc_fault::Tick()) return nullptr;
  return std::unique_ptr<T[]>(new (std::nothrow) T[n == 0 ? 1 : n]());
}

// Like TryAllocArray, but the elements are left uninitialised: for large
// buffers that are always written before they are read (the read cache),
// where zeroing would cost a pass over memory on every handle.
template <typename T>
std::unique_ptr<T[]> TryAllocUninit(size_t n) {
  if (alloc_fault::Tick()) return nullptr;
  return std::unique_ptr<T[]>(new (std::nothrow) T[n == 0 ? 1 : n]);
}

}  // namespace mindwick

#endif  // MINDWICK_TABLE_ALLOC_H_
