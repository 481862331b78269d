// The allocation-failure switch. A countdown per thread: -1 is disarmed.
#include "table/alloc.h"

namespace mindwick::alloc_fault {

namespace {
thread_local int countdown = -1;
}  // namespace

void FailAfter(int skip) { countdown = skip < 0 ? -1 : skip; }

void Disarm() { countdown = -1; }

bool Tick() {
  if (countdown < 0) return false;
  if (countdown == 0) {
    countdown = -1;
    return true;
  }
  --countdown;
  return false;
}

}  // namespace mindwick::alloc_fault
