/*
 * Holds what the scheduler thread and its callers pass to each other, with one mutex around each
 * access. Alarms and summaries are queues taken one entry at a time, oldest first, while missed
 * alarms and deliveries are taken all at once.
 */
#include <iterator>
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

// One entry is a whole list, and an empty list is queued too, so a taker must tell it from
// nullopt.
void SchedulerBlock::PushSummary(std::vector<Alarm> alarms) {
  std::lock_guard<std::mutex> lock(mutex_);
  summaries_.push_back(std::move(alarms));
}

std::optional<std::vector<Alarm>> SchedulerBlock::TakeSummary() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (summaries_.empty()) return std::nullopt;
  std::vector<Alarm> alarms = std::move(summaries_.front());
  summaries_.pop_front();
  return alarms;
}

void SchedulerBlock::AddMissed(std::vector<Alarm> alarms) {
  std::lock_guard<std::mutex> lock(mutex_);
  missed_.insert(missed_.end(), std::make_move_iterator(alarms.begin()),
                 std::make_move_iterator(alarms.end()));
}

std::vector<Alarm> SchedulerBlock::TakeMissed() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<Alarm> missed = std::move(missed_);
  // A moved-from vector has no promised content; clearing it keeps the same alarms from being
  // taken twice.
  missed_.clear();
  return missed;
}

// Deliveries put back after a failed write land behind newer ones, so list order is not time
// order.
void SchedulerBlock::AddDeliveries(std::vector<Delivery> deliveries) {
  std::lock_guard<std::mutex> lock(mutex_);
  deliveries_.insert(deliveries_.end(), std::make_move_iterator(deliveries.begin()),
                     std::make_move_iterator(deliveries.end()));
}

std::vector<Delivery> SchedulerBlock::TakeDeliveries() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<Delivery> deliveries = std::move(deliveries_);
  deliveries_.clear();
  return deliveries;
}

// RunPass stores the time its pass began, so a reminder due during the pass still lies after it.
void SchedulerBlock::SetLastPass(const SystemTime& moment) {
  std::lock_guard<std::mutex> lock(mutex_);
  last_pass_ = moment;
}

std::optional<SystemTime> SchedulerBlock::LastPass() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return last_pass_;
}

// A pass that is refused the table leaves the earlier text standing.
void SchedulerBlock::SetTrouble(std::string text) {
  std::lock_guard<std::mutex> lock(mutex_);
  trouble_ = std::move(text);
}

std::string SchedulerBlock::Trouble() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return trouble_;
}

}  // namespace mindwick
