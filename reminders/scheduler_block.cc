#include <utility>

#include "reminders/scheduler_thread.h"

namespace mindwick {

void SchedulerBlock::PushAlarm(Alarm alarm) {
  std::lock_guard<std::mutex> lock(mutex_);
  alarms_.push_back(std::move(alarm));
}

std::optional<Alarm> SchedulerBlock::TakeAlarm() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (alarms_.empty()) return std::nullopt;
  Alarm alarm = std::move(alarms_.front());
  alarms_.pop_front();
  return alarm;
}

}  // namespace mindwick
