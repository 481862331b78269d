// Fakes for driving the scheduler thread without real time: a log of
// everything it does to the outside, a command sink and a sleeper that write
// to it, and a clock the test sets. Each is safe to use from the scheduler
// thread and the test's thread at once.
#ifndef MINDWICK_TESTS_SCHEDULER_FAKES_H_
#define MINDWICK_TESTS_SCHEDULER_FAKES_H_

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/local_time.h"
#include "reminders/command_ids.h"
#include "reminders/scheduler_thread.h"

namespace mindwick {

// One log of everything the scheduler does to the outside, in order.
class EventLog {
 public:
  void Add(std::string event) {
    std::lock_guard<std::mutex> lock(mutex_);
    events_.push_back(std::move(event));
    cv_.notify_all();
  }
  std::vector<std::string> Take() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(events_, {});
  }
  // Waits until an event equal to `event` has been logged `count` times.
  bool WaitFor(const std::string& event, int count) {
    std::unique_lock<std::mutex> lock(mutex_);
    return cv_.wait_for(lock, std::chrono::seconds(30), [&] {
      int n = 0;
      for (const std::string& e : events_) n += e == event ? 1 : 0;
      return n >= count;
    });
  }

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  std::vector<std::string> events_;
};

class LogSink : public CommandSink {
 public:
  explicit LogSink(EventLog* log) : log_(log) {}
  void Post(int id) override {
    log_->Add(id == ID_SCAN_TICK      ? "tick"
              : id == ID_ALARM_DUE    ? "alarm"
              : id == ID_AWAY_SUMMARY ? "summary"
                                      : std::to_string(id));
  }

 private:
  EventLog* log_;
};

// Takes no time; records every sleep.
class LogSleeper : public Sleeper {
 public:
  explicit LogSleeper(EventLog* log) : log_(log) {}
  void Sleep(int ms) override { log_->Add("sleep " + std::to_string(ms)); }
  void Wake() override {}

 private:
  EventLog* log_;
};

class FixedClock : public Clock {
 public:
  explicit FixedClock(SystemTime t) : t_(t) {}
  SystemTime Now() override {
    std::lock_guard<std::mutex> lock(mutex_);
    return t_;
  }
  void Set(SystemTime t) {
    std::lock_guard<std::mutex> lock(mutex_);
    t_ = t;
  }

 private:
  std::mutex mutex_;
  SystemTime t_;
};

}  // namespace mindwick

#endif  // MINDWICK_TESTS_SCHEDULER_FAKES_H_
