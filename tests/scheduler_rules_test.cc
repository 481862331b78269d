// The scheduler with reminders past the five kinds, under the fake clock:
// a whole-day reminder at the start-of-day time of the settings, a warning
// ahead answered on its own, a warning that fell while the machine was off,
// and a rule kept in Zurich's time across the weeks when Zurich and New
// York change their clocks on different dates.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "reminders/reminder_record.h"
#include "reminders/scheduler_thread.h"
#include "tests/reminder_table_fixture.h"
#include "tests/scheduler_fakes.h"
#include "tests/scratch_dir.h"

namespace mindwick {
namespace {

using Lines = std::vector<std::string>;

SystemTime At(int y, int mo, int d, int h, int mi) {
  SystemTime t = CivilFromDays(DaysFromCivil(y, mo, d));
  t.wHour = static_cast<uint16_t>(h);
  t.wMinute = static_cast<uint16_t>(mi);
  return t;
}

// A reminder made on Monday 3 July 2000, following `rrule` from its first
// day (or a five-kind row when frequency is given), with the rest of the
// rule.
ReminderRecord RuleRecord(const std::string& message, const SystemTime& first, int hour, int minute,
                          ReminderRule rule, int frequency = ByRule,
                          const SystemTime& made = At(2000, 7, 3, 0, 0)) {
  const ReminderRow row =
      MakeRow(frequency, message, first.wDay, first.wMonth, first.wYear, hour, minute);
  ReminderRecord rec = NewRecord(row, made);
  rec.rule = std::move(rule);
  return rec;
}

class SchedulerRulesTest : public ::testing::Test {
 protected:
  std::string TablePath() const { return dir_.File("mindwick.db"); }

  // One pass at `now`; the lines of the alarms it handed on, each shown by
  // the UI and, when `answer`, answered at once.
  Lines PassAt(const SystemTime& now, bool answer = true) {
    clock_.Set(now);
    scheduler_.RunPass();
    Lines lines;
    while (std::optional<Alarm> alarm = block_.TakeAlarm()) {
      lines.push_back(alarm->line);
      block_.AddDeliveries({DeliveryOf(*alarm, Delivery::kShown, now)});
      if (answer) block_.AddDeliveries({DeliveryOf(*alarm, Delivery::kAnswered, now)});
    }
    log_.Take();
    return lines;
  }

  ScratchDir dir_;
  EventLog log_;
  LogSink sink_{&log_};
  LogSleeper sleeper_{&log_};
  FixedClock clock_{Wednesday(0, 0)};
  Settings settings_;
  SchedulerBlock block_;
  TableBusyFlag flag_{TablePath()};
  SchedulerThread scheduler_{&block_, &flag_, &settings_, TablePath(), &clock_, &sleeper_, &sink_};
};

TEST_F(SchedulerRulesTest, AWholeDayReminderFiresAtTheStartOfDayTimeOfTheSettings) {
  ReminderRule yearly;
  yearly.rrule = "FREQ=YEARLY";
  yearly.all_day = true;
  ReminderRule one_day;
  one_day.all_day = true;
  ASSERT_TRUE(MakeRecordTable(
      TablePath(), {RuleRecord("Birthday", At(1990, 7, 5, 0, 0), 0, 0, yearly),
                    RuleRecord("Holiday", At(2000, 7, 5, 0, 0), 0, 0, one_day, SpecificDate)}));
  // (Made on the 3rd: last year's birthday is no missed one.)
  block_.running = 1;
  settings_.AllDayMinutes = 9 * 60 + 30;
  EXPECT_EQ(PassAt(Wednesday(9, 29)), Lines{});
  EXPECT_EQ(PassAt(Wednesday(9, 30)),
            (Lines{"Wed  Jul 5, 2000 9:30 AM", "Wed  Jul 5, 2000 9:30 AM"}));
  EXPECT_EQ(PassAt(Wednesday(23, 0)), Lines{});
  // Next year's birthday, and not the one-day holiday.
  EXPECT_EQ(PassAt(At(2001, 7, 5, 9, 31)), Lines{"Thu  Jul 5, 2001 9:30 AM"});
}

TEST_F(SchedulerRulesTest, AWarningAheadFiresOnceAndItsAnswerLeavesTheOccurrence) {
  ReminderRule rule;
  rule.rrule = "FREQ=DAILY";
  rule.warnings = {15};
  ASSERT_TRUE(MakeRecordTable(TablePath(), {RuleRecord("Call", At(2000, 7, 1, 0, 0), 10, 0, rule,
                                                       ByRule, Wednesday(0, 0))}));
  block_.running = 1;
  EXPECT_EQ(PassAt(Wednesday(9, 44)), Lines{});
  EXPECT_EQ(PassAt(Wednesday(9, 45)), Lines{"In 15 minutes: Wed  Jul 5, 2000 10:00 AM"});
  EXPECT_EQ(PassAt(Wednesday(9, 50)), Lines{});
  EXPECT_EQ(ReadRecords(TablePath())[0].warned->wMinute, 45) << "recorded as given";
  // The occurrence comes at its time although the warning was answered.
  EXPECT_EQ(PassAt(Wednesday(10, 0)), Lines{"Wed  Jul 5, 2000 10:00 AM"});
  EXPECT_EQ(PassAt(Wednesday(10, 1)), Lines{});

  // A restart does not give the recorded warning again.
  SchedulerBlock block;
  block.running = 1;
  SchedulerThread again(&block, &flag_, &settings_, TablePath(), &clock_, &sleeper_, &sink_);
  clock_.Set(Wednesday(10, 5));
  again.RunPass();
  EXPECT_FALSE(block.TakeAlarm().has_value());
}

TEST_F(SchedulerRulesTest, AWarningThatFellWhileTheMachineWasOffFiresAsMissed) {
  ReminderRule thursdays;
  thursdays.rrule = "FREQ=WEEKLY;BYDAY=TH";
  thursdays.warnings = {2 * 24 * 60};  // Tuesday 10:00, while off
  ReminderRule daily;
  daily.rrule = "FREQ=DAILY";
  daily.warnings = {15};  // 7:45 today, but its 8:00 is due itself
  ASSERT_TRUE(
      MakeRecordTable(TablePath(), {RuleRecord("Report", At(2000, 6, 1, 0, 0), 10, 0, thursdays),
                                    RuleRecord("Pills", At(2000, 6, 1, 0, 0), 8, 0, daily)}));
  block_.running = 1;
  block_.SetLastPass(At(2000, 7, 3, 20, 0));  // Monday evening
  // Today's first, then the missed ones in record order.
  EXPECT_EQ(PassAt(Wednesday(9, 0)),
            (Lines{"Wed  Jul 5, 2000 8:00 AM", "Missed: Due Thu  Jul 6, 2000 10:00 AM",
                   "Missed: Tue  Jul 4, 2000 8:00 AM"}));
  // Once.
  EXPECT_EQ(PassAt(Wednesday(9, 1)), Lines{});
}

// Sets TZ for the test's life.
class LocalZone {
 public:
  explicit LocalZone(const char* tz) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~LocalZone() {
    if (old_.empty()) {
      unsetenv("TZ");
    } else {
      setenv("TZ", old_.c_str(), 1);
    }
    tzset();
  }

 private:
  std::string old_;
};

TEST_F(SchedulerRulesTest, AZurichRuleFiresAtTheRightLocalHourInTheWeeksTheClocksDisagree) {
  const LocalZone tz("America/New_York");
  ReminderRule rule;
  rule.rrule = "FREQ=WEEKLY;BYDAY=MO";
  rule.zone = "Europe/Zurich";
  ASSERT_TRUE(MakeRecordTable(TablePath(), {RuleRecord("Stand-up", At(2027, 1, 4, 0, 0), 9, 0, rule,
                                                       ByRule, At(2027, 3, 1, 0, 0))}));
  block_.running = 1;
  EXPECT_EQ(PassAt(At(2027, 3, 8, 3, 0)), Lines{"Mon  Mar 8, 2027 3:00 AM"});
  // New York has moved its clocks, Zurich not yet: 09:00 there is 04:00 here.
  EXPECT_EQ(PassAt(At(2027, 3, 15, 3, 59)), Lines{});
  EXPECT_EQ(PassAt(At(2027, 3, 15, 4, 0)), Lines{"Mon  Mar 15, 2027 4:00 AM"});
  // Away a week: the missed one at 04:00, then Zurich has moved too.
  EXPECT_EQ(PassAt(At(2027, 3, 29, 3, 0)),
            (Lines{"Mon  Mar 29, 2027 3:00 AM", "Missed: Mon  Mar 22, 2027 4:00 AM"}));
}

}  // namespace
}  // namespace mindwick
