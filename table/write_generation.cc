/*
 * Hands out one shared write counter per path string from a process-wide map that holds only weak
 * references, so the callers alone keep a counter alive.
 */
#include "table/write_generation.h"

#include <map>
#include <mutex>

namespace mindwick {

std::shared_ptr<WriteGeneration> WriteGenerationFor(const std::string& path) {
  static std::mutex mutex;
  static std::map<std::string, std::weak_ptr<WriteGeneration>> counters;
  const std::lock_guard<std::mutex> lock(mutex);
  std::weak_ptr<WriteGeneration>& slot = counters[path];
  std::shared_ptr<WriteGeneration> counter = slot.lock();
  if (!counter) {
    counter = std::make_shared<WriteGeneration>(0);
    slot = counter;
  }
  // Paths whose handles are all gone are forgotten as others come.
  for (auto it = counters.begin(); it != counters.end();) {
    // The entry just filled survives this sweep because the local counter still holds a strong
    // reference.
    it = it->second.expired() ? counters.erase(it) : std::next(it);
  }
  return counter;
}

}  // namespace mindwick
