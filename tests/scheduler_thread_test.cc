#include "reminders/scheduler_thread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "platform/thread_priority.h"
#include "reminders/command_ids.h"
#include "tests/reminder_table_fixture.h"
#include "tests/scratch_dir.h"

namespace mindwick {
namespace {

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
    log_->Add(id == ID_SCAN_TICK ? "tick" : id == ID_ALARM_DUE ? "alarm" : std::to_string(id));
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

using Events = std::vector<std::string>;

class SchedulerTest : public ::testing::Test {
 protected:
  std::string TablePath() const { return dir_.File("mindwick.db"); }

  ScratchDir dir_;
  EventLog log_;
  LogSink sink_{&log_};
  LogSleeper sleeper_{&log_};
  FixedClock clock_{Wednesday(9, 5)};
  Settings settings_;
  SchedulerBlock block_;
  TableBusyFlag flag_{TablePath()};
};

TEST_F(SchedulerTest, APassWithThreeDueRemindersPostsInRecordOrderASecondApart) {
  const std::string long_message(kMaxMessageChars, 'm');
  ASSERT_TRUE(
      MakeReminderTable(TablePath(), {Reminder("first", 9, 0), Reminder("later", 10, 0),
                                      Reminder("second", 8, 30), Reminder(long_message, 9, 5)}));
  block_.running = 1;
  SchedulerThread scheduler(&block_, &flag_, &settings_, TablePath(), &clock_, &sleeper_, &sink_);
  scheduler.RunPass();
  EXPECT_EQ(log_.Take(), (Events{"tick", "alarm", "sleep 1000", "alarm", "sleep 1000", "alarm",
                                 "sleep 1000", "sleep 1000", "tick", "sleep 30000"}));
  EXPECT_FALSE(flag_.IsTaken());

  // Each post has its own alarm, with the whole message.
  const struct {
    const char* line;
    std::string message;
  } expected[] = {{"Wed  Jul 5, 2000 9:00 AM", "first"},
                  {"Wed  Jul 5, 2000 8:30 AM", "second"},
                  {"Wed  Jul 5, 2000 9:05 AM", long_message}};
  for (const auto& e : expected) {
    std::optional<Alarm> alarm = block_.TakeAlarm();
    ASSERT_TRUE(alarm.has_value());
    EXPECT_EQ(alarm->line, e.line);
    EXPECT_EQ(alarm->message, e.message);
  }
  EXPECT_FALSE(block_.TakeAlarm().has_value());

  // The markers are on disk: the next pass that day fires nothing.
  const std::vector<ReminderRow> rows = ReadReminders(TablePath());
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].last_day_done, 5);
  EXPECT_EQ(rows[1].last_day_done, 0);
  EXPECT_EQ(rows[2].last_day_done, 5);
  EXPECT_EQ(rows[3].last_day_done, 5);
  scheduler.RunPass();
  EXPECT_EQ(log_.Take(), (Events{"tick", "sleep 1000", "tick", "sleep 30000"}));
}

TEST_F(SchedulerTest, ARefusedFlagOnlyTicksAndTheReminderFiresAtTheNextGrantedPass) {
  ASSERT_TRUE(MakeReminderTable(TablePath(), {Reminder("due", 9, 0)}));
  block_.running = 1;
  SchedulerThread scheduler(&block_, &flag_, &settings_, TablePath(), &clock_, &sleeper_, &sink_);
  ASSERT_EQ(flag_.RequestTable(kRequestTake), kGranted);  // the list dialog is open
  scheduler.RunPass();
  EXPECT_EQ(log_.Take(), (Events{"tick", "sleep 1000", "tick", "sleep 1000"}));
  EXPECT_TRUE(flag_.IsTaken());
  EXPECT_EQ(ReadReminders(TablePath())[0].last_day_done, 0);

  flag_.RequestTable(kRequestRelease);
  clock_.Set(Wednesday(9, 40));
  scheduler.RunPass();
  EXPECT_EQ(log_.Take(),
            (Events{"tick", "alarm", "sleep 1000", "sleep 1000", "tick", "sleep 30000"}));
  EXPECT_EQ(block_.TakeAlarm()->line, "Wed  Jul 5, 2000 9:00 AM");
}

TEST_F(SchedulerTest, AnotherProcessHoldingTheTableRefusesThePass) {
  ASSERT_TRUE(MakeReminderTable(TablePath(), {Reminder("due", 9, 0)}));
  FileLock tool;  // mindwick-table holds the table
  ASSERT_EQ(tool.TryLock(TableLockPath(TablePath())), FileLock::kLocked);
  block_.running = 1;
  SchedulerThread scheduler(&block_, &flag_, &settings_, TablePath(), &clock_, &sleeper_, &sink_);
  scheduler.RunPass();
  EXPECT_EQ(log_.Take(), (Events{"tick", "sleep 1000", "tick", "sleep 1000"}));
  EXPECT_FALSE(flag_.IsTaken());
}

TEST_F(SchedulerTest, WithoutTheTablePassesStillRun) {
  block_.running = 1;
  SchedulerThread scheduler(&block_, &flag_, &settings_, TablePath(), &clock_, &sleeper_, &sink_);
  scheduler.RunPass();
  scheduler.RunPass();
  EXPECT_EQ(log_.Take(), (Events{"tick", "sleep 1000", "tick", "sleep 30000", "tick", "sleep 1000",
                                 "tick", "sleep 30000"}));
  EXPECT_FALSE(flag_.IsTaken());
  EXPECT_FALSE(block_.TakeAlarm().has_value());
}

TEST_F(SchedulerTest, SleepIntervalIsReadAtEveryPass) {
  block_.running = 1;
  SchedulerThread scheduler(&block_, &flag_, &settings_, TablePath(), &clock_, &sleeper_, &sink_);
  const struct {
    int32_t stored;
    const char* sleep;
  } cases[] = {{15, "sleep 15000"}, {0, "sleep 0"}, {-20, "sleep 0"}, {300, "sleep 300000"}};
  for (const auto& c : cases) {
    settings_.SleepInterval = c.stored;
    scheduler.RunPass();
    EXPECT_EQ(log_.Take().back(), c.sleep) << c.stored;
  }
}

TEST_F(SchedulerTest, AStopDuringAPassLeavesTheUntestedRowsAlone) {
  ASSERT_TRUE(MakeReminderTable(TablePath(), {Reminder("one", 9, 0), Reminder("two", 9, 0)}));
  block_.running = 1;
  // The program stops while the first alarm's second runs.
  class StoppingSleeper : public Sleeper {
   public:
    explicit StoppingSleeper(SchedulerBlock* block) : block_(block) {}
    void Sleep(int) override { block_->running = 0; }
    void Wake() override {}

   private:
    SchedulerBlock* block_;
  } stopping(&block_);
  SchedulerThread scheduler(&block_, &flag_, &settings_, TablePath(), &clock_, &stopping, &sink_);
  scheduler.RunPass();
  const std::vector<ReminderRow> rows = ReadReminders(TablePath());
  EXPECT_EQ(rows[0].last_day_done, 5);
  EXPECT_EQ(rows[1].last_day_done, 0) << "fires at the next start instead";
  EXPECT_FALSE(flag_.IsTaken());
  EXPECT_EQ(log_.Take(), (Events{"tick", "alarm", "tick"}));
}

TEST_F(SchedulerTest, ScanOnceWritesMarkersUnlessDryRun) {
  ASSERT_TRUE(MakeReminderTable(TablePath(), {Reminder("a", 9, 0), Reminder("b", 11, 0)}));
  std::deque<Alarm> alarms = SchedulerThread::ScanOnce(TablePath(), Wednesday(9, 5), true);
  ASSERT_EQ(alarms.size(), 1u);
  EXPECT_EQ(alarms[0].message, "a");
  EXPECT_EQ(ReadReminders(TablePath())[0].last_day_done, 0);
  alarms = SchedulerThread::ScanOnce(TablePath(), Wednesday(9, 5), false);
  ASSERT_EQ(alarms.size(), 1u);
  EXPECT_EQ(ReadReminders(TablePath())[0].last_day_done, 5);
  EXPECT_TRUE(SchedulerThread::ScanOnce(TablePath(), Wednesday(9, 6), false).empty());
}

TEST_F(SchedulerTest, ATableWithOtherRowsIsNotWalked) {
  TableFile maker;
  ASSERT_EQ(maker.Create(TablePath(), {{"Name", ColString, 20}}), 0);
  TableFile table(TablePath());
  uint8_t row[20] = {'x'};
  ASSERT_EQ(table.Append(row), 0);
  EXPECT_EQ(ScanReminders(&table, Wednesday(9, 5), false, [](Alarm) { return true; }), -1);
}

// The real thread, with real waits: a stop during a sleep of an hour ends
// it at once, and each ID_ALARM_DUE post finds exactly its own alarm.
TEST_F(SchedulerTest, RealThreadStopsAtOnceDuringALongSleep) {
  ASSERT_TRUE(MakeReminderTable(TablePath(), {Reminder("one", 9, 0), Reminder("two", 9, 1)}));
  settings_.SleepInterval = 3600;
  InterruptibleSleeper real_sleeper;
  struct UiSink : CommandSink {
    explicit UiSink(SchedulerBlock* b, EventLog* l) : block(b), log(l) {}
    void Post(int id) override {
      // Taken here, as the UI thread would on the queued command.
      if (id == ID_ALARM_DUE) log->Add("popup " + block->TakeAlarm().value_or(Alarm{}).message);
      if (id == ID_SCAN_TICK) log->Add("tick nice " + std::to_string(CurrentThreadNice()));
    }
    SchedulerBlock* block;
    EventLog* log;
  } ui(&block_, &log_);
  // The alarm seconds are real here: two reminders take two seconds.
  SchedulerThread scheduler(&block_, &flag_, &settings_, TablePath(), &clock_, &real_sleeper, &ui);
  scheduler.Start();
  const std::string tick = "tick nice " + std::to_string(kLowestNice);
  ASSERT_TRUE(log_.WaitFor(tick, 2)) << "the pass did not end";
  const auto start = std::chrono::steady_clock::now();
  scheduler.Stop();
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_LT(waited, std::chrono::seconds(10)) << "Stop waited out the hour's sleep";
  EXPECT_TRUE(scheduler.PriorityLowered());
  EXPECT_EQ(log_.Take(), (Events{tick, "popup one", "popup two", tick}));
}

}  // namespace
}  // namespace mindwick
