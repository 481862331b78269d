// The rule editor's choices: the rule text each table of choices makes,
// read back into the same choices; and rules it cannot show are told apart.
#include "rules/rule_choice.h"

#include <gtest/gtest.h>

namespace mindwick {
namespace {

TEST(RuleChoiceTest, ChoicesMakeTheirRuleAndReadBack) {
  // The first day supplies what a choice leaves out, so both directions need the same one.
  const CalendarDay first{2027, 3, 16};  // a Tuesday
  auto with = [](auto change) {
    RuleChoice c;
    change(c);
    return c;
  };
  struct Case {
    RuleChoice choice;
    const char* rule;
  };
  const Case cases[] = {
      {with([](RuleChoice& c) { c.unit = RuleChoice::kDays; }), "FREQ=DAILY"},
      {with([](RuleChoice& c) {
         c.unit = RuleChoice::kDays;
         c.interval = 2;
         c.end = RuleChoice::kCount;
         c.count = 10;
       }),
       "FREQ=DAILY;INTERVAL=2;COUNT=10"},
      {with([](RuleChoice& c) {
         // No unit is set here, yet the rule is weekly: weeks are the default.
         c.interval = 2;
         c.weekdays[2] = true;
       }),
       "FREQ=WEEKLY;INTERVAL=2;BYDAY=TU"},
      {with([](RuleChoice& c) {
         // Index 0 is Sunday, but the rule text lists the week from Monday, so SU comes last.
         c.weekdays[0] = c.weekdays[1] = c.weekdays[3] = c.weekdays[5] = true;
       }),
       "FREQ=WEEKLY;BYDAY=MO,WE,FR,SU"},
      {with([](RuleChoice& c) { c.unit = RuleChoice::kMonths; }), "FREQ=MONTHLY"},
      {with([](RuleChoice& c) {
         c.unit = RuleChoice::kMonths;
         c.month_mode = RuleChoice::kOnDayNumber;
         c.month_day = -1;
       }),
       "FREQ=MONTHLY;BYMONTHDAY=-1"},
      {with([](RuleChoice& c) {
         c.unit = RuleChoice::kMonths;
         c.month_mode = RuleChoice::kOnWeekday;
         c.position = -1;
         c.position_weekday = 5;
         c.end = RuleChoice::kUntil;
         // The text ends at 23:59:59, so an occurrence at any hour of 31 December still counts.
         c.until = {2027, 12, 31};
       }),
       "FREQ=MONTHLY;BYDAY=-1FR;UNTIL=20271231T235959"},
      {with([](RuleChoice& c) { c.unit = RuleChoice::kYears; }), "FREQ=YEARLY"},
      {with([](RuleChoice& c) {
         c.unit = RuleChoice::kYears;
         c.interval = 4;
         c.month_mode = RuleChoice::kOnWeekday;
         c.position = 2;
         // The choice holds no month; BYMONTH=3 comes from the first day, 16 March.
         c.position_weekday = 1;
       }),
       "FREQ=YEARLY;INTERVAL=4;BYMONTH=3;BYDAY=2MO"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RuleText(c.choice, first), c.rule);
    EXPECT_EQ(RuleProblem(c.rule), "") << c.rule;
    const std::optional<RuleChoice> back = ReadRuleChoice(c.rule, first);
    ASSERT_TRUE(back) << c.rule;
    // The whole choice is compared, so whatever the rule text does not mention must come back at
    // its default.
    EXPECT_EQ(*back, c.choice) << c.rule;
  }
}

// Several of these are valid rules with more in them than the controls can hold, such as two days
// of the month. Reading them as a simpler choice would lose the rest on the next save, so no value
// comes back.
TEST(RuleChoiceTest, RulesTheEditorCannotShowAreToldApart) {
  const CalendarDay first{2027, 3, 16};
  for (const char* rule : {"FREQ=MONTHLY;BYMONTHDAY=1,15", "FREQ=YEARLY;BYMONTH=1,7",
                           "FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1", "FREQ=DAILY;BYHOUR=9",
                           "FREQ=WEEKLY;BYDAY=1MO", "FREQ=HOURLY", "nonsense"}) {
    EXPECT_FALSE(ReadRuleChoice(rule, first)) << rule;
  }
  // An UNTIL written elsewhere in UTC reads as its day.
  const std::optional<RuleChoice> utc = ReadRuleChoice("FREQ=DAILY;UNTIL=20270105T000000Z", first);
  ASSERT_TRUE(utc);
  // The date is taken as written. Moved to local time west of Greenwich, midnight UTC would fall
  // on 4 January.
  EXPECT_EQ(utc->until, (CalendarDay{2027, 1, 5}));
}

}  // namespace
}  // namespace mindwick
