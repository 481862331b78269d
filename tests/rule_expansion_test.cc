// The expansion of a rule: the move ahead of libical's iterator gives the
// same occurrences as a walk from the first day, the cases RFC 5545 names,
// skipped days, and a rule kept in another zone across the weeks when the
// two zones change their clocks on different dates. (The days themselves
// are held against an independent expander in rule_expansion_check.py.)
#include "rules/rule_expansion.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace mindwick {
namespace {

SystemTime At(int y, int mo, int d, int h = 0, int mi = 0) {
  SystemTime t = CivilFromDays(DaysFromCivil(y, mo, d));
  t.wHour = static_cast<uint16_t>(h);
  t.wMinute = static_cast<uint16_t>(mi);
  return t;
}

std::string Text(const SystemTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d", t.wYear, t.wMonth, t.wDay, t.wHour,
                t.wMinute);
  return buf;
}

std::vector<std::string> Texts(const std::vector<SystemTime>& ts) {
  std::vector<std::string> out;
  for (const SystemTime& t : ts) out.push_back(Text(t));
  return out;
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

TEST(RuleExpansion, MovingTheIteratorAheadChangesNothing) {
  const char* rules[] = {
      "FREQ=DAILY",
      "FREQ=DAILY;INTERVAL=3",
      "FREQ=WEEKLY;INTERVAL=2;BYDAY=TU",
      "FREQ=WEEKLY;INTERVAL=3;BYDAY=MO,WE,FR",
      "FREQ=MONTHLY;BYDAY=-1FR",
      "FREQ=MONTHLY;INTERVAL=2;BYDAY=2MO",
      "FREQ=MONTHLY;BYMONTHDAY=-1",
      "FREQ=MONTHLY;BYMONTHDAY=31",
      "FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1",
      "FREQ=MONTHLY;INTERVAL=5;BYMONTHDAY=15",
      "FREQ=YEARLY",
      "FREQ=YEARLY;INTERVAL=2;BYMONTH=3;BYDAY=-1SU",
      "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29",
      "FREQ=WEEKLY;UNTIL=20280301T000000",
  };
  const CalendarDay firsts[] = {{2019, 1, 31}, {2020, 2, 29}, {2023, 7, 4}};
  for (const char* r : rules) {
    for (const CalendarDay& first : firsts) {
      ReminderRule rule;
      rule.rrule = r;
      const RuleStart start{first, 9, 30};
      for (const SystemTime& after : {At(2026, 1, 10), At(2027, 6, 30, 23, 59), At(2027, 12, 31)}) {
        const SystemTime until =
            CivilFromDays(DaysFromCivil(after.wYear, after.wMonth, after.wDay) + 200);
        const auto fast = rule_expansion_internal::Expand(rule, start, after, until, 1000, true);
        const auto full = rule_expansion_internal::Expand(rule, start, after, until, 1000, false);
        EXPECT_EQ(Texts(fast), Texts(full)) << r << " from " << first.year << "-" << first.month
                                            << "-" << first.day << " after " << Text(after);
      }
    }
  }
}

TEST(RuleExpansion, CasesRfc5545Names) {
  struct Case {
    const char* rule;
    CalendarDay first;
    SystemTime after, until;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      // February 29 yearly: only leap years.
      {"FREQ=YEARLY", {2024, 2, 29}, At(2024, 3, 1), At(2029, 1, 1), {"2028-02-29 08:00"}},
      // The 31st monthly: only months that have one.
      {"FREQ=MONTHLY",
       {2027, 1, 31},
       At(2027, 1, 1),
       At(2027, 6, 1),
       {"2027-01-31 08:00", "2027-03-31 08:00", "2027-05-31 08:00"}},
      // UNTIL in the past: nothing after it.
      {"FREQ=DAILY;UNTIL=20250105T235959", {2025, 1, 1}, At(2026, 1, 1), At(2027, 1, 1), {}},
      // COUNT counts from the first day, not from the window.
      {"FREQ=WEEKLY;COUNT=3",
       {2027, 1, 4},
       At(2027, 1, 10),
       At(2027, 3, 1),
       {"2027-01-11 08:00", "2027-01-18 08:00"}},
      // The last Friday, the second Monday.
      {"FREQ=MONTHLY;BYDAY=-1FR",
       {2027, 1, 1},
       At(2027, 2, 1),
       At(2027, 3, 1),
       {"2027-02-26 08:00"}},
      {"FREQ=MONTHLY;BYDAY=2MO",
       {2027, 1, 1},
       At(2027, 2, 1),
       At(2027, 3, 1),
       {"2027-02-08 08:00"}},
  };
  for (const Case& c : cases) {
    ReminderRule rule;
    rule.rrule = c.rule;
    EXPECT_EQ(Texts(ExpandRule(rule, {c.first, 8, 0}, c.after, c.until)), c.want) << c.rule;
  }
}

TEST(RuleExpansion, SkippedDaysAndTheLatest) {
  ReminderRule rule;
  rule.rrule = "FREQ=DAILY";
  rule.except = {{2027, 1, 5}, {2027, 1, 7}};
  const RuleStart start{{2027, 1, 1}, 7, 15};
  EXPECT_EQ(Texts(ExpandRule(rule, start, At(2027, 1, 4), At(2027, 1, 8))),
            (std::vector<std::string>{"2027-01-04 07:15", "2027-01-06 07:15"}));
  // The latest in a window ending on a skipped day is the one before it.
  const auto latest = LatestRuleOccurrence(rule, start, At(2026, 1, 1), At(2027, 1, 7, 23, 0));
  ASSERT_TRUE(latest);
  EXPECT_EQ(Text(*latest), "2027-01-06 07:15");
  // A year away: still found, without walking from the first day.
  rule.except.clear();
  rule.rrule = "FREQ=YEARLY";
  const auto birthday =
      LatestRuleOccurrence(rule, {{1990, 3, 14}, 9, 0}, At(2026, 4, 1), At(2027, 3, 13));
  EXPECT_FALSE(birthday);
  const auto found =
      LatestRuleOccurrence(rule, {{1990, 3, 14}, 9, 0}, At(2026, 3, 1), At(2027, 3, 13));
  ASSERT_TRUE(found);
  EXPECT_EQ(Text(*found), "2026-03-14 09:00");
}

TEST(RuleExpansion, ZurichWeekdayRuleFiresAtTheRightLocalHourAcrossClockChanges) {
  // New York moves its clocks on March 14, 2027, Zurich on March 28: in
  // between, 09:00 in Zurich is 04:00 in New York, else 03:00.
  const LocalZone tz("America/New_York");
  ReminderRule rule;
  rule.rrule = "FREQ=WEEKLY;BYDAY=MO";
  rule.zone = "Europe/Zurich";
  ASSERT_TRUE(KnownZone(rule.zone));
  EXPECT_EQ(Texts(ExpandRule(rule, {{2027, 1, 4}, 9, 0}, At(2027, 3, 7), At(2027, 4, 6))),
            (std::vector<std::string>{"2027-03-08 03:00", "2027-03-15 04:00", "2027-03-22 04:00",
                                      "2027-03-29 03:00", "2027-04-05 03:00"}));
  // A whole-day rule ignores the zone.
  rule.all_day = true;
  EXPECT_EQ(Texts(ExpandRule(rule, {{2027, 1, 4}, 9, 0}, At(2027, 3, 14), At(2027, 3, 16))),
            (std::vector<std::string>{"2027-03-15 09:00"}));
  EXPECT_FALSE(KnownZone("Nowhere/Atlantis"));
}

}  // namespace
}  // namespace mindwick
