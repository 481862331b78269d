/*
 * Lets one thread wait a bounded time that another can end early; a Wake before Sleep counts, as
 * neither clears woken_.
 */
#include <chrono>

#include "reminders/scheduler_thread.h"

namespace mindwick {

void InterruptibleSleeper::Sleep(int milliseconds) {
  std::unique_lock<std::mutex> lock(mutex_);
  cv_.wait_for(lock, std::chrono::milliseconds(milliseconds < 0 ? 0 : milliseconds),
               [this] { return woken_; });
}

void InterruptibleSleeper::Wake() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    woken_ = true;
  }
  cv_.notify_all();
}

}  // namespace mindwick
