#include "reminders/scheduler_thread.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "platform/thread_priority.h"
#include "reminders/command_ids.h"
#include "reminders/last_pass.h"
#include "tests/reminder_table_fixture.h"
#include "tests/scheduler_fakes.h"
#include "tests/scratch_dir.h"
#include "tests/support/fault_file_system.h"

namespace mindwick {
namespace {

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
    // Shown by the UI, which leaves the delivery for the next pass.
    block_.AddDeliveries({DeliveryOf(*alarm, Delivery::kShown, clock_.Now())});
  }
  EXPECT_FALSE(block_.TakeAlarm().has_value());

  // The next pass that day fires nothing, and writes what was shown.
  scheduler.RunPass();
  EXPECT_EQ(log_.Take(), (Events{"tick", "sleep 1000", "tick", "sleep 30000"}));
  const std::vector<ReminderRow> rows = ReadReminders(TablePath());
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].last_day_done, 5);
  EXPECT_EQ(rows[1].last_day_done, 0);
  EXPECT_EQ(rows[2].last_day_done, 5);
  EXPECT_EQ(rows[3].last_day_done, 5);
  EXPECT_EQ(ReadRecords(TablePath())[0].uid.size(), 45u) << "moved to the record form";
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

TEST_F(SchedulerTest, AStopDuringAPassLeavesTheUntestedRowsAloneAndRecordsOnlyWhatWasShown) {
  ASSERT_TRUE(MakeReminderTable(TablePath(), {Reminder("one", 9, 0), Reminder("two", 9, 0)}));
  block_.running = 1;  // the very first start: no last pass known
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
  // Queued is not delivered: neither row is marked.
  std::vector<ReminderRow> rows = ReadReminders(TablePath());
  EXPECT_EQ(rows[0].last_day_done, 0);
  EXPECT_EQ(rows[1].last_day_done, 0) << "fires at the next start instead";
  EXPECT_FALSE(flag_.IsTaken());
  EXPECT_EQ(log_.Take(), (Events{"tick", "alarm", "tick"}));
  EXPECT_FALSE(block_.LastPass().has_value()) << "the pass did not end";

  // Shown: recorded (here at once, the table being free), with its marker.
  std::optional<Alarm> alarm = block_.TakeAlarm();
  ASSERT_TRUE(alarm.has_value());
  block_.AddDeliveries({DeliveryOf(*alarm, Delivery::kShown, clock_.Now())});
  EXPECT_EQ(WritePendingDeliveries(&block_, &flag_, TablePath()), 0u);
  rows = ReadReminders(TablePath());
  EXPECT_EQ(rows[0].last_day_done, 5);
  EXPECT_EQ(rows[1].last_day_done, 0);
  EXPECT_FALSE(flag_.IsTaken());

  // The table held by someone else: the delivery waits in the block for the
  // next pass, which writes it first.
  block_.AddDeliveries({DeliveryOf(*alarm, Delivery::kAnswered, clock_.Now())});
  ASSERT_EQ(flag_.RequestTable(kRequestTake), kGranted);
  EXPECT_EQ(WritePendingDeliveries(&block_, &flag_, TablePath()), 1u);
  flag_.RequestTable(kRequestRelease);
  block_.running = 1;
  scheduler.RunPass();
  EXPECT_TRUE(block_.TakeDeliveries().empty());
  EXPECT_TRUE(ReadRecords(TablePath())[0].answered.has_value());
}

TEST_F(SchedulerTest, ATableWithOtherRowsIsNotWalkedAndIsTrouble) {
  TableFile maker;
  ASSERT_EQ(maker.Create(TablePath(), {{"Name", ColString, 20}}), 0);
  {
    TableFile table(TablePath());
    uint8_t row[20] = {'x'};
    ASSERT_EQ(table.Append(row), 0);
  }
  block_.running = 1;
  SchedulerThread scheduler(&block_, &flag_, &settings_, TablePath(), &clock_, &sleeper_, &sink_);
  scheduler.RunPass();
  EXPECT_EQ(block_.Trouble(), "Mindwick cannot read mindwick.db: it holds no reminder rows");
  EXPECT_FALSE(block_.TakeAlarm().has_value());
  EXPECT_FALSE(block_.LastPass().has_value());
}

// Failures through the file system seam. A delivery that cannot be written:
// the alarm goes off once, the trouble shows, and the next passes neither
// fire it again nor forget it; once the disk works the record is written
// and the trouble clears. (The table keeps its old form for the run: its
// move to the record form could not be written either.)
TEST_F(SchedulerTest, ADeliveryThatCannotBeWrittenFiresOnceAndShowsTrouble) {
  ASSERT_TRUE(MakeReminderTable(TablePath(), {Reminder("due", 9, 0)}));
  testing::FaultFileSystem fs;
  fs.FailAt(testing::FsOp::kWrite, 0, -1);
  block_.running = 1;
  SchedulerThread scheduler(&block_, &flag_, &settings_, TablePath(), &clock_, &sleeper_, &sink_,
                            &fs);
  int popups = 0;
  for (int minute = 5; minute <= 20; minute += 5) {
    clock_.Set(Wednesday(9, minute));
    scheduler.RunPass();
    while (std::optional<Alarm> alarm = block_.TakeAlarm()) {
      ++popups;
      block_.AddDeliveries({DeliveryOf(*alarm, Delivery::kShown, clock_.Now())});
    }
    if (minute == 5) continue;  // nothing written yet
    EXPECT_EQ(block_.Trouble(), "Mindwick cannot write mindwick.db: Input/output error") << minute;
  }
  EXPECT_EQ(popups, 1);
  EXPECT_EQ(ReadReminders(TablePath())[0].last_day_done, 0);

  fs.Disarm();
  clock_.Set(Wednesday(9, 25));
  scheduler.RunPass();
  EXPECT_FALSE(block_.TakeAlarm().has_value());
  EXPECT_EQ(block_.Trouble(), "");
  EXPECT_EQ(ReadReminders(TablePath())[0].last_day_done, 5);
}

// A table on a read-only disk is read: its alarms fire (each once, kept in
// memory for the run), and the trouble says it cannot be written, from the
// first pass on, before anything falls due.
TEST_F(SchedulerTest, ATableOnAReadOnlyDiskFiresItsAlarmsAndSaysItCannotBeWritten) {
  ASSERT_TRUE(MakeReminderTable(TablePath(), {Reminder("Pills", 9, 0)}));
  testing::FaultFileSystem fs;
  fs.FailAt(testing::FsOp::kOpen, 0, -1, EROFS);
  block_.running = 1;
  SchedulerThread scheduler(&block_, &flag_, &settings_, TablePath(), &clock_, &sleeper_, &sink_,
                            &fs);
  const std::string why = "Mindwick cannot write mindwick.db: Read-only file system";
  clock_.Set(Wednesday(8, 50));
  scheduler.RunPass();
  EXPECT_FALSE(block_.TakeAlarm().has_value());
  EXPECT_EQ(block_.Trouble(), why);
  int popups = 0;
  for (int minute = 0; minute <= 15; minute += 5) {
    clock_.Set(Wednesday(9, minute));
    scheduler.RunPass();
    while (block_.TakeAlarm()) ++popups;
    EXPECT_EQ(block_.Trouble(), why) << minute;
  }
  EXPECT_EQ(popups, 1);
  EXPECT_EQ(fs.Calls(testing::FsOp::kWrite), 0);
}

// A table that cannot be opened: trouble, and the gap is not moved on, so
// a reminder that fell due meanwhile fires as missed once the table can be
// read again the next day.
TEST_F(SchedulerTest, AnUnreadableTableIsTroubleAndItsRemindersWaitForTheCatchUp) {
  ASSERT_TRUE(MakeReminderTable(TablePath(), {Reminder("Pills", 21, 0)}));
  testing::FaultFileSystem fs;
  fs.FailAt(testing::FsOp::kOpen, 0, -1);
  block_.running = 1;
  block_.SetLastPass(Wednesday(20, 0));
  SchedulerThread scheduler(&block_, &flag_, &settings_, TablePath(), &clock_, &sleeper_, &sink_,
                            &fs);
  clock_.Set(Wednesday(22, 0));
  scheduler.RunPass();
  EXPECT_EQ(block_.Trouble(), "Mindwick cannot read mindwick.db: Input/output error");
  EXPECT_FALSE(block_.TakeAlarm().has_value());
  EXPECT_EQ(FormatLocalTime(*block_.LastPass()), "2000-07-05 20:00:00");

  fs.Disarm();
  clock_.Set(*ParseLocalTimeText("2000-07-06 08:00"));
  scheduler.RunPass();
  EXPECT_EQ(block_.Trouble(), "");
  const std::optional<Alarm> alarm = block_.TakeAlarm();
  ASSERT_TRUE(alarm.has_value());
  EXPECT_EQ(alarm->line, "Missed: Wed  Jul 5, 2000 9:00 PM");
  EXPECT_EQ(FormatLocalTime(*block_.LastPass()), "2000-07-06 08:00:00");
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
