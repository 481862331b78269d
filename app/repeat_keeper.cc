/*
 * Holds the next due time of each repeating alarm by id; TakeDue reports an alarm and moves it
 * past now in one step.
 */
#include "app/repeat_keeper.h"

#include "reminders/catch_up.h"

namespace mindwick {

int RepeatKeeper::Start(const SystemTime& shown_at, int minutes) {
  if (minutes <= 0) return 0;
  const int id = ++last_id_;
  repeats_[id] = Repeat{AddSeconds(shown_at, int64_t{minutes} * 60), minutes};
  return id;
}

void RepeatKeeper::Stop(int id) { repeats_.erase(id); }

std::vector<int> RepeatKeeper::TakeDue(const SystemTime& now) {
  std::vector<int> due;
  for (auto& [id, repeat] : repeats_) {
    if (CompareLocalTime(repeat.next, now) > 0) continue;
    due.push_back(id);
    const int64_t step = int64_t{repeat.minutes} * 60;
    // The first repeat after now: one step past the last one that fell.
    const int64_t late = SecondsBetween(repeat.next, now);
    // With next at 10:00, every 5 minutes and now 10:12, late is 720 and step 300, so next moves 3
    // steps to 10:15.
    repeat.next = AddSeconds(repeat.next, (late / step + 1) * step);
  }
  return due;
}

}  // namespace mindwick
