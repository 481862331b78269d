// The catch-up: the gap arithmetic on its own, then the scenarios as the
// scheduler thread lives them, pass after pass under a fake clock.
#include "reminders/catch_up.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/lock_file.h"
#include "reminders/last_pass.h"
#include "reminders/reminder_edit.h"
#include "reminders/reminder_text.h"
#include "reminders/scheduler_thread.h"
#include "reminders/snooze_keeper.h"
#include "reminders/snooze_store.h"
#include "tests/reminder_table_fixture.h"
#include "tests/scheduler_fakes.h"
#include "tests/scratch_dir.h"

namespace mindwick {
namespace {

SystemTime T(const std::string& text) {
  const std::optional<SystemTime> t = ParseLocalTimeText(text);
  EXPECT_TRUE(t.has_value()) << text;
  return t.value_or(SystemTime{});
}

ReminderRow OnDate(const std::string& message, int hour, int minute, int year, int month, int day) {
  ReminderRow r = Reminder(message, hour, minute, SpecificDate, day);
  r.month = static_cast<int8_t>(month);
  r.year = static_cast<int16_t>(year);
  return r;
}
ReminderRow Daily(const std::string& message, int hour, int minute) {
  return Reminder(message, hour, minute);
}
ReminderRow Weekdays(const std::string& message, int hour, int minute) {
  return Reminder(message, hour, minute, EveryWeekday, 41);
}
ReminderRow Monthly(const std::string& message, int hour, int minute, int day) {
  return Reminder(message, hour, minute, DayOfMonth, day, day);
}
ReminderRow Weekly(const std::string& message, int hour, int minute, int weekday) {
  return Reminder(message, hour, minute, DayOfWeek, 32 + weekday, weekday);
}

TEST(CatchUpTest, LatestMomentInTheGap) {
  const struct {
    ReminderRow row;
    const char* since;
    const char* now;
    const char* moment;  // nullptr: none
  } cases[] = {
      // Only the latest of five missed days counts.
      {Daily("d", 9, 0), "2026-12-09 10:00", "2026-12-14 08:00", "2026-12-13 09:00:00"},
      // The moment itself is in the gap; the last pass's own moment is not.
      {Daily("d", 9, 0), "2026-12-14 08:59", "2026-12-14 09:00", "2026-12-14 09:00:00"},
      {Daily("d", 9, 0), "2026-12-14 09:00", "2026-12-14 09:05", nullptr},
      // A 31st: the walk passes months without one.
      {Monthly("m", 8, 0, 31), "2026-01-01 00:00", "2026-04-30 23:00", "2026-03-31 08:00:00"},
      // A gap of years: a date is found without a walk, a rule within a year.
      {OnDate("o", 7, 0, 2021, 2, 28), "2020-01-01 00:00", "2026-12-14 08:00",
       "2021-02-28 07:00:00"},
      {Weekly("w", 7, 0, 2), "2020-01-01 00:00", "2026-12-14 08:00", "2026-12-08 07:00:00"},
      // A date the calendar does not have, a kind outside 1..5, no gap.
      {OnDate("o", 7, 0, 2026, 2, 30), "2026-01-01 00:00", "2026-12-14 08:00", nullptr},
      {Reminder("x", 7, 0, 9), "2026-12-01 00:00", "2026-12-14 08:00", nullptr},
      {Daily("d", 9, 0), "2026-12-14 08:00", "2026-12-14 08:00", nullptr},
      {Daily("d", 9, 0), "2026-12-15 08:00", "2026-12-14 08:00", nullptr},
  };
  for (const auto& c : cases) {
    const std::optional<SystemTime> moment = LatestMomentInGap(c.row, T(c.since), T(c.now));
    if (c.moment == nullptr) {
      EXPECT_FALSE(moment.has_value()) << c.row.Message() << " " << c.now;
    } else {
      ASSERT_TRUE(moment.has_value()) << c.row.Message() << " " << c.now;
      EXPECT_EQ(FormatLocalTime(*moment), c.moment);
      EXPECT_EQ(moment->wDayOfWeek, WeekdayOfDate(moment->wYear, moment->wMonth, moment->wDay));
    }
  }
}

TEST(CatchUpTest, LocalTimeArithmetic) {
  EXPECT_EQ(FormatLocalTime(AddSeconds(T("2026-01-01 00:00"), -1)), "2025-12-31 23:59:59");
  EXPECT_EQ(FormatLocalTime(AddSeconds(T("2024-02-28 23:59:30"), 30)), "2024-02-29 00:00:00");
  EXPECT_EQ(SecondsBetween(T("2026-12-13 23:59"), T("2026-12-14 00:04")), 300);
  EXPECT_EQ(CivilFromDays(DaysFromCivil(1600, 2, 29)).wDay, 29);
  EXPECT_EQ(CivilFromDays(0).wDayOfWeek, 4);
}

// One step of a scenario: a pass at a clock time; `held` when the list
// dialog holds the table then.
struct Pass {
  const char* at;
  bool held = false;
};

struct Scenario {
  const char* name;
  std::vector<ReminderRow> rows;
  const char* last_pass;  // before the first pass; nullptr: the very first start
  std::vector<Pass> passes;
  std::vector<std::string> popups;   // "line|message", in the order they open
  std::vector<std::string> summary;  // "when|message" of one "While you were away" window
  std::vector<int> markers;          // LastDayDone of each row afterwards
};

class CatchUpScenarioTest : public ::testing::Test {
 protected:
  std::string TablePath() const { return dir_.File("mindwick.db"); }
  ScratchDir dir_;
  EventLog log_;
  LogSink sink_{&log_};
  LogSleeper sleeper_{&log_};
  FixedClock clock_{SystemTime{}};
  Settings settings_;
};

TEST_F(CatchUpScenarioTest, Scenarios) {
  const Scenario scenarios[] = {
      {"23:59 with a 300 s interval: tested at 23:57 and at 00:02 the next day",
       {OnDate("Pay rent", 23, 59, 2026, 12, 13)},
       "2026-12-13 23:52",
       {{"2026-12-13 23:57"}, {"2026-12-14 00:02"}, {"2026-12-14 00:07"}},
       {"Missed: Sun  Dec 13, 2026 11:59 PM|Pay rent"},
       {},
       {13}},
      {"the list held open across midnight, then its own time the next day",
       {Daily("Lock up", 23, 58)},
       "2026-12-13 23:50",
       {{"2026-12-13 23:55"},
        {"2026-12-13 23:59", true},
        {"2026-12-14 00:03", true},
        {"2026-12-14 00:08"},
        {"2026-12-14 23:58"}},
       {"Missed: Sun  Dec 13, 2026 11:58 PM|Lock up", "Mon  Dec 14, 2026 11:58 PM|Lock up"},
       {},
       {14}},
      {"a restart after a weekend, then the day's own times",
       {OnDate("Party", 10, 0, 2026, 12, 12), Daily("Pills", 9, 0), Weekdays("Standup", 9, 0),
        Monthly("Rent", 10, 0, 12), Weekdays("Early", 7, 30)},
       "2026-12-11 18:00",
       {{"2026-12-14 08:00"}, {"2026-12-14 09:00"}},
       {"Mon  Dec 14, 2026 7:30 AM|Early", "Missed: Sat  Dec 12, 2026 10:00 AM|Party",
        "Missed: Sun  Dec 13, 2026 9:00 AM|Pills", "Missed: Sat  Dec 12, 2026 10:00 AM|Rent",
        "Mon  Dec 14, 2026 9:00 AM|Pills", "Mon  Dec 14, 2026 9:00 AM|Standup"},
       {},
       {12, 14, 14, 12, 14}},
      {"more than three missed in one pass: one summary",
       {OnDate("Party", 10, 0, 2026, 12, 12), Daily("Pills", 9, 0), Monthly("Rent", 10, 0, 12),
        Weekly("Call mum", 20, 0, 0)},
       "2026-12-11 18:00",
       {{"2026-12-14 08:00"}},
       {},
       {"Sat  Dec 12, 2026 10:00 AM|Party", "Sun  Dec 13, 2026 9:00 AM|Pills",
        "Sat  Dec 12, 2026 10:00 AM|Rent", "Sun  Dec 13, 2026 8:00 PM|Call mum"},
       {12, 13, 12, 13}},
      {"the clock set back: no catch-up",
       {OnDate("Yesterday", 12, 0, 2026, 12, 13), Daily("Later", 9, 0)},
       "2026-12-14 10:00",
       {{"2026-12-14 08:00"}},
       {},
       {},
       {0, 0}},
      {"the very first start: no catch-up, today's due time fires",
       {OnDate("Past", 10, 0, 2026, 12, 12), Daily("Pills", 7, 0)},
       nullptr,
       {{"2026-12-14 08:00"}},
       {"Mon  Dec 14, 2026 7:00 AM|Pills"},
       {},
       {0, 14}},
      {"a moment missed today is not missed: it fires normally",
       {Daily("Pills", 9, 0), OnDate("Dentist", 9, 15, 2026, 12, 14)},
       "2026-12-14 08:00",
       {{"2026-12-14 09:30"}},
       {"Mon  Dec 14, 2026 9:00 AM|Pills", "Mon  Dec 14, 2026 9:15 AM|Dentist"},
       {},
       {14, 14}},
  };
  for (const Scenario& s : scenarios) {
    SCOPED_TRACE(s.name);
    std::remove(TablePath().c_str());
    ASSERT_TRUE(MakeReminderTable(TablePath(), s.rows));
    SchedulerBlock block;
    TableBusyFlag flag(TablePath());
    if (s.last_pass != nullptr) block.SetLastPass(T(s.last_pass));
    block.running = 1;
    SchedulerThread scheduler(&block, &flag, &settings_, TablePath(), &clock_, &sleeper_, &sink_);
    std::vector<std::string> popups;
    std::vector<std::vector<std::string>> summaries;
    for (const Pass& pass : s.passes) {
      clock_.Set(T(pass.at));
      if (pass.held) {
        ASSERT_EQ(flag.RequestTable(kRequestTake), kGranted);
      }
      scheduler.RunPass();
      if (pass.held) flag.RequestTable(kRequestRelease);
      // The UI shows each alarm and the user answers it; the records wait
      // for the next pass.
      std::vector<Delivery> deliveries;
      const auto shown = [&](const Alarm& alarm) {
        deliveries.push_back(DeliveryOf(alarm, Delivery::kShown, clock_.Now()));
        deliveries.push_back(DeliveryOf(alarm, Delivery::kAnswered, clock_.Now()));
      };
      while (std::optional<Alarm> alarm = block.TakeAlarm()) {
        popups.push_back(alarm->line + "|" + alarm->message);
        shown(*alarm);
      }
      while (std::optional<std::vector<Alarm>> summary = block.TakeSummary()) {
        summaries.emplace_back();
        for (const Alarm& alarm : *summary) {
          summaries.back().push_back(alarm.when + "|" + alarm.message);
          shown(alarm);
        }
      }
      block.AddDeliveries(std::move(deliveries));
      // The last pass is the last granted pass's clock.
      if (!pass.held) {
        EXPECT_EQ(FormatLocalTime(*block.LastPass()), FormatLocalTime(T(pass.at)));
      }
    }
    EXPECT_EQ(WritePendingDeliveries(&block, &flag, TablePath()), 0u);
    EXPECT_EQ(popups, s.popups);
    if (s.summary.empty()) {
      EXPECT_TRUE(summaries.empty());
    } else {
      ASSERT_EQ(summaries.size(), 1u);
      EXPECT_EQ(summaries[0], s.summary);
    }
    std::vector<int> markers;
    for (const ReminderRow& row : ReadReminders(TablePath())) markers.push_back(row.last_day_done);
    EXPECT_EQ(markers, s.markers);
    // One post per popup and one per summary, and a summary makes one sound's worth.
    const std::vector<std::string> events = log_.Take();
    EXPECT_EQ(std::count(events.begin(), events.end(), "alarm"),
              static_cast<long>(s.popups.size()));
    EXPECT_EQ(std::count(events.begin(), events.end(), "summary"), s.summary.empty() ? 0 : 1);
  }
}

// Snoozes that fell due on an earlier day are missed as reminders are: the
// pass hands them on with its own, so four in all make one summary.
TEST_F(CatchUpScenarioTest, MissedSnoozesJoinTheMissedRemindersOfThePass) {
  ASSERT_TRUE(
      MakeReminderTable(TablePath(), {OnDate("Party", 10, 0, 2026, 12, 12), Daily("Pills", 9, 0)}));
  const std::string snoozes = SnoozeTablePath(TablePath());
  for (const Snooze& snooze :
       {Snooze{T("2026-12-12 18:00"), "Sat  Dec 12, 2026 5:45 PM", "Tea"},
        Snooze{T("2026-12-14 07:50"), "Mon  Dec 14, 2026 7:35 AM", "Bus"},
        Snooze{T("2026-12-13 23:59"), "Sun  Dec 13, 2026 11:44 PM", "Sleep"},
        Snooze{T("2026-12-14 09:00"), "Mon  Dec 14, 2026 8:45 AM", "Later"}}) {
    std::string reason;
    ASSERT_TRUE(AddSnooze(snoozes, snooze, &reason)) << reason;
  }
  SchedulerBlock block;
  TableBusyFlag flag(TablePath());
  block.SetLastPass(T("2026-12-11 18:00"));
  block.running = 1;
  SchedulerThread scheduler(&block, &flag, &settings_, TablePath(), &clock_, &sleeper_, &sink_);
  clock_.Set(T("2026-12-14 08:00"));

  // At the start: the one due today comes back at once, the missed ones wait for the pass.
  SnoozeKeeper keeper(snoozes);
  SnoozeKeeper::Due due = keeper.TakeDue(clock_.Now());
  ASSERT_EQ(due.now.size(), 1u);
  EXPECT_EQ(due.now[0].line, "(snoozed) Mon  Dec 14, 2026 7:35 AM");
  block.AddMissed(std::move(due.missed));
  scheduler.RunPass();
  EXPECT_FALSE(block.TakeAlarm());
  std::optional<std::vector<Alarm>> summary = block.TakeSummary();
  ASSERT_TRUE(summary);
  std::vector<std::string> lines;
  for (const Alarm& alarm : *summary) lines.push_back(alarm.when + "|" + alarm.message);
  EXPECT_EQ(lines, (std::vector<std::string>{"Sat  Dec 12, 2026 10:00 AM|Party",
                                             "Sun  Dec 13, 2026 9:00 AM|Pills",
                                             "(snoozed) Sat  Dec 12, 2026 5:45 PM|Tea",
                                             "(snoozed) Sun  Dec 13, 2026 11:44 PM|Sleep"}));
  const std::vector<std::string> events = log_.Take();
  EXPECT_EQ(std::count(events.begin(), events.end(), "summary"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "alarm"), 0);
  // Shown, the missed snoozes leave the table; the one not yet due stays.
  for (const Alarm& alarm : *summary) keeper.Shown(alarm);
  ASSERT_EQ(ListSnoozes(snoozes).size(), 1u);
  EXPECT_EQ(ListSnoozes(snoozes)[0].message, "Later");
}

// Up to three missed alarms come as popups of their own, a snooze's marked
// both missed and snoozed; one never shown (the program ended during the
// pass) is still in its table for the next start.
TEST_F(CatchUpScenarioTest, AMissedSnoozeAloneIsAPopupAndOutlivesAStop) {
  ASSERT_TRUE(MakeReminderTable(TablePath(), {}));
  const std::string snoozes = SnoozeTablePath(TablePath());
  std::string reason;
  ASSERT_TRUE(AddSnooze(snoozes, Snooze{T("2026-12-12 18:00"), "Sat  Dec 12, 2026 5:45 PM", "Tea"},
                        &reason));
  SchedulerBlock block;
  TableBusyFlag flag(TablePath());
  block.SetLastPass(T("2026-12-12 17:00"));
  block.running = 1;
  SchedulerThread scheduler(&block, &flag, &settings_, TablePath(), &clock_, &sleeper_, &sink_);
  clock_.Set(T("2026-12-14 08:00"));
  SnoozeKeeper keeper(snoozes);
  block.AddMissed(keeper.TakeDue(clock_.Now()).missed);
  scheduler.RunPass();
  std::optional<Alarm> alarm = block.TakeAlarm();
  ASSERT_TRUE(alarm);
  EXPECT_EQ(alarm->line, "Missed: (snoozed) Sat  Dec 12, 2026 5:45 PM");
  EXPECT_EQ(alarm->message, "Tea");

  // Handed on again in a pass the program ends: never shown, the snooze is
  // still there for the next start.
  block.AddMissed(SnoozeKeeper(snoozes).TakeDue(clock_.Now()).missed);
  block.running = 0;
  scheduler.RunPass();
  EXPECT_EQ(WritePendingDeliveries(&block, &flag, TablePath()), 0u);
  EXPECT_EQ(ListSnoozes(snoozes).size(), 1u);
}

// What the UI does with the alarms of a run before the run ends.
enum class Ui {
  kAnswer,       // shows each and the user answers it
  kLeaveOpen,    // shows each; the program is killed with the popups open
  kCrashBefore,  // shows each; the program dies before the record is written
  kNeverShown,   // the program ends before the UI took the alarms
};

struct ProgramRun {
  const char* last_pass;
  const char* at;
  Ui ui = Ui::kAnswer;
  bool tool_holds_at_exit = false;  // mindwick-table holds the table as the program ends
  std::vector<std::string> alarms;  // "line|message", popups then summary entries
};

struct RecordScenario {
  const char* name;
  std::vector<ReminderRecord> records;
  std::function<void(TableFile*)> while_stopped;  // before the first run
  std::vector<ProgramRun> runs;
};

ReminderRecord Record(const ReminderRow& row, const char* made, const char* delivered) {
  ReminderRecord rec = NewRecord(row, T(made), "");
  if (delivered != nullptr) {
    rec.delivered = T(delivered);
    rec.answered = rec.delivered;
  }
  return rec;
}

// The faults of a byte-sized record, each as runs of the program under the
// fake clock: nothing delivered is forgotten, nothing undelivered marked,
// nothing fires for a moment before its reminder was made.
TEST_F(CatchUpScenarioTest, TheRecordKeepsEveryAlarmAcrossStopsAndEdits) {
  const ReminderRow pills = Daily("Pills", 9, 0);
  const RecordScenario scenarios[] = {
      {"away 31 days: today's alarm and the latest missed one",
       {Record(pills, "2026-12-01 08:00", "2027-01-05 09:00")},
       nullptr,
       {{"2027-01-05 09:30",
         "2027-02-05 10:00",
         Ui::kAnswer,
         false,
         {"Fri  Feb 5, 2027 9:00 AM|Pills", "Missed: Thu  Feb 4, 2027 9:00 AM|Pills"}},
        {"2027-02-05 10:00", "2027-02-05 10:05", Ui::kAnswer, false, {}}}},
      {"away two months, monthly on the 5th",
       {Record(Monthly("Rent", 9, 0, 5), "2026-12-01 08:00", "2027-01-05 09:00")},
       nullptr,
       {{"2027-01-05 09:30",
         "2027-03-05 10:00",
         Ui::kAnswer,
         false,
         {"Fri  Mar 5, 2027 9:00 AM|Rent", "Missed: Fri  Feb 5, 2027 9:00 AM|Rent"}}}},
      {"away a year",
       {Record(pills, "2025-12-01 08:00", "2026-02-05 09:00")},
       nullptr,
       {{"2026-02-05 09:30",
         "2027-02-05 10:00",
         Ui::kAnswer,
         false,
         {"Fri  Feb 5, 2027 9:00 AM|Pills", "Missed: Thu  Feb 4, 2027 9:00 AM|Pills"}}}},
      {"added while stopped: nothing missed before it was made",
       {},
       [](TableFile* table) {
         ASSERT_EQ(AddReminder(table, Daily("Walk", 9, 0), T("2027-02-04 11:00")), 0);
         ASSERT_EQ(AddReminder(table, OnDate("Call", 9, 0, 2027, 2, 3), T("2027-02-04 11:00")), 0);
       },
       {{"2027-02-01 10:00",
         "2027-02-06 08:00",
         Ui::kAnswer,
         false,
         {"Missed: Fri  Feb 5, 2027 9:00 AM|Walk"}}}},
      {"imported while stopped (added with the event's UID, as the import adds it)",
       {},
       [](TableFile* table) {
         ASSERT_EQ(AddReminder(table, OnDate("Dentist", 9, 0, 2027, 2, 2), T("2027-02-04 11:00"),
                               "evt-1@example.com"),
                   0);
       },
       {{"2027-02-01 10:00", "2027-02-06 08:00", Ui::kAnswer, false, {}}}},
      {"the time moved while stopped: no missed moment before the edit",
       {Record(pills, "2026-12-01 08:00", "2027-02-03 09:00")},
       [](TableFile* table) {
         ASSERT_EQ(EditReminder(table, 0, Daily("Pills", 8, 0), T("2027-02-05 12:00")), 0);
       },
       {{"2027-02-03 10:00", "2027-02-06 07:00", Ui::kAnswer, false, {}},
        {"2027-02-06 07:00",
         "2027-02-06 08:30",
         Ui::kAnswer,
         false,
         {"Sat  Feb 6, 2027 8:00 AM|Pills"}}}},
      {"the message edited while stopped: what was missed still fires, with the new text",
       {Record(pills, "2026-12-01 08:00", "2027-02-03 09:00")},
       [](TableFile* table) {
         ASSERT_EQ(EditReminder(table, 0, Daily("Pills, two", 9, 0), T("2027-02-05 12:00")), 0);
       },
       {{"2027-02-03 10:00",
         "2027-02-06 08:00",
         Ui::kAnswer,
         false,
         {"Missed: Fri  Feb 5, 2027 9:00 AM|Pills, two"}}}},
      {"an exit before the alarm was shown, the table held by the tool: it comes back",
       {Record(pills, "2026-12-01 08:00", "2027-02-04 09:00")},
       nullptr,
       {{"2027-02-05 08:00",
         "2027-02-05 09:30",
         Ui::kNeverShown,
         true,
         {"Fri  Feb 5, 2027 9:00 AM|Pills"}},
        {"2027-02-05 09:30",
         "2027-02-05 09:40",
         Ui::kAnswer,
         false,
         {"Fri  Feb 5, 2027 9:00 AM|Pills"}},
        {"2027-02-05 09:40", "2027-02-05 09:45", Ui::kAnswer, false, {}}}},
      {"shown and answered, but the record refused at exit: shown again, never lost",
       {Record(pills, "2026-12-01 08:00", "2027-02-04 09:00")},
       nullptr,
       {{"2027-02-05 08:00",
         "2027-02-05 09:30",
         Ui::kAnswer,
         true,
         {"Fri  Feb 5, 2027 9:00 AM|Pills"}},
        {"2027-02-05 09:30",
         "2027-02-05 09:40",
         Ui::kAnswer,
         false,
         {"Fri  Feb 5, 2027 9:00 AM|Pills"}}}},
      {"a crash between showing and recording: it comes back",
       {Record(pills, "2026-12-01 08:00", "2027-02-04 09:00")},
       nullptr,
       {{"2027-02-05 08:00",
         "2027-02-05 09:30",
         Ui::kCrashBefore,
         false,
         {"Fri  Feb 5, 2027 9:00 AM|Pills"}},
        {"2027-02-05 09:30",
         "2027-02-06 08:00",
         Ui::kAnswer,
         false,
         {"Missed: Fri  Feb 5, 2027 9:00 AM|Pills"}}}},
      {"killed with the popup open: the unanswered alarm comes back once",
       {Record(pills, "2026-12-01 08:00", "2027-02-04 09:00")},
       nullptr,
       {{"2027-02-05 08:00",
         "2027-02-05 09:30",
         Ui::kLeaveOpen,
         false,
         {"Fri  Feb 5, 2027 9:00 AM|Pills"}},
        {"2027-02-05 09:31",
         "2027-02-05 12:00",
         Ui::kAnswer,
         false,
         {"Fri  Feb 5, 2027 9:00 AM|Pills"}},
        {"2027-02-05 12:00", "2027-02-05 12:05", Ui::kAnswer, false, {}}}},
  };
  for (const RecordScenario& s : scenarios) {
    SCOPED_TRACE(s.name);
    std::remove(TablePath().c_str());
    ASSERT_TRUE(MakeRecordTable(TablePath(), s.records));
    if (s.while_stopped) {
      TableFile table(TablePath());
      s.while_stopped(&table);
    }
    for (size_t r = 0; r < s.runs.size(); ++r) {
      const ProgramRun& run = s.runs[r];
      SCOPED_TRACE("run " + std::to_string(r + 1));
      SchedulerBlock block;
      TableBusyFlag flag(TablePath());
      block.SetLastPass(T(run.last_pass));
      block.running = 1;
      SchedulerThread scheduler(&block, &flag, &settings_, TablePath(), &clock_, &sleeper_, &sink_);
      clock_.Set(T(run.at));
      scheduler.RunPass();
      std::vector<Alarm> alarms;
      while (std::optional<Alarm> alarm = block.TakeAlarm()) alarms.push_back(*alarm);
      while (std::optional<std::vector<Alarm>> summary = block.TakeSummary()) {
        alarms.insert(alarms.end(), summary->begin(), summary->end());
      }
      std::vector<std::string> lines;
      for (const Alarm& alarm : alarms) lines.push_back(alarm.line + "|" + alarm.message);
      EXPECT_EQ(lines, run.alarms);
      if (run.ui != Ui::kNeverShown) {
        for (const Alarm& alarm : alarms) {
          block.AddDeliveries({DeliveryOf(alarm, Delivery::kShown, clock_.Now())});
          // Shown is written at once while the table is free.
          if (run.ui == Ui::kLeaveOpen) WritePendingDeliveries(&block, &flag, TablePath());
          if (run.ui == Ui::kAnswer) {
            block.AddDeliveries({DeliveryOf(alarm, Delivery::kAnswered, clock_.Now())});
          }
        }
      }
      scheduler.Stop();
      if (run.ui == Ui::kCrashBefore || run.ui == Ui::kLeaveOpen) continue;  // no exit
      FileLock tool;
      if (run.tool_holds_at_exit) {
        ASSERT_EQ(tool.TryLock(TableLockPath(TablePath())), FileLock::kLocked);
      }
      const size_t left = WritePendingDeliveries(&block, &flag, TablePath());
      EXPECT_EQ(left, run.tool_holds_at_exit ? block.TakeDeliveries().size() : 0u);
    }
    log_.Take();
  }
}

}  // namespace
}  // namespace mindwick
