/*
 * Guards a table on two levels: a flag for the threads of this process and a file lock for other
 * processes, both read and changed under mutex_. Every take, waiting or not, goes through
 * RequestTable, and a release there gives up both.
 */
#include "reminders/table_busy_flag.h"

#include <chrono>
#include <thread>
#include <utility>

namespace mindwick {

TableBusyFlag::TableBusyFlag(std::string table_path) : table_path_(std::move(table_path)) {}

TableBusyFlag::~TableBusyFlag() = default;

int TableBusyFlag::RequestTable(int request) {
  std::lock_guard<std::mutex> lock(mutex_);
  switch (request) {
    case kRequestTake:
      if (flag_ == 1) return kRefused;
      if (!table_path_.empty() &&
          file_lock_.TryLock(TableLockPath(table_path_)) == FileLock::kBusy) {
        return kRefused;
      }
      flag_ = 1;
      return kGranted;
    case kRequestRelease:
      flag_ = 0;
      file_lock_.Unlock();
      return kGranted;
    default:
      return request;
  }
}

int TableBusyFlag::TakeWaiting(int max_wait_ms) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(max_wait_ms);
  // The take is tried before the clock is checked, so a wait of 0 still makes one attempt. mutex_
  // is free during the sleep, or the holder could not release.
  for (;;) {
    if (RequestTable(kRequestTake) == kGranted) return kGranted;
    if (std::chrono::steady_clock::now() >= until) return kRefused;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

bool TableBusyFlag::IsTaken() {
  std::lock_guard<std::mutex> lock(mutex_);
  return flag_ == 1;
}

bool TableBusyFlag::HoldsFileLock() {
  std::lock_guard<std::mutex> lock(mutex_);
  return file_lock_.Held();
}

}  // namespace mindwick
