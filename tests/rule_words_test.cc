// A rule in words: one table of rules with the words the list shows for
// them, from their first day; a sentence pattern of another language puts
// the parts in its own order.
#include "rules/rule_words.h"

#include <gtest/gtest.h>

#include "reminders/reminder_text.h"

namespace mindwick {
namespace {

// Checks the wording of repeat rules by comparing whole strings: rule text and a first day go in,
// a finished phrase comes out. Rule() sets only the rrule text and leaves the other fields at
// their defaults. The first two tests call DescribeRule, once with its default words and once with
// a RuleWords changed by the test. The last one goes through DescribeWhen and FormatReminderTime,
// where a ReminderRow supplies the date and the hour.
ReminderRule Rule(const char* rrule) {
  ReminderRule rule;
  rule.rrule = rrule;
  return rule;
}

TEST(RuleWordsTest, EveryShapeOfRuleInWords) {
  struct Case {
    const char* rrule;
    // Fills in what the rule leaves out: FREQ=WEEKLY from Tuesday the 16th reads "Tuesdays", and
    // FREQ=YEARLY;BYMONTH=1,7 from the 14th reads "Jan 14th, Jul 14th".
    CalendarDay first;
    // Empty when the rule gets no words at all, as with FOO=1 or HOURLY; BYHOUR and BYYEARDAY
    // instead keep the basic phrase and add ", and more".
    const char* words;
  };
  const CalendarDay tue{2027, 3, 16};  // a Tuesday
  const CalendarDay mar14{2027, 3, 14};
  // Weekdays are expected from Monday on, whatever order BYDAY has, so FR,MO,WE reads "Mon, Wed,
  // Fri". Negative positions count from the end.
  const Case cases[] = {
      {"FREQ=DAILY", tue, "Daily"},
      {"FREQ=DAILY;COUNT=10", tue, "Daily, 10 times"},
      {"FREQ=DAILY;COUNT=1", tue, "Daily, once"},
      {"FREQ=DAILY;INTERVAL=2;UNTIL=20270105T000000Z", tue, "Every 2 days until Jan 5th, 2027"},
      {"FREQ=DAILY;INTERVAL=3;UNTIL=20271111", tue, "Every 3 days until Nov 11th, 2027"},
      {"FREQ=DAILY;BYDAY=MO,TU,WE,TH,FR", tue, "Weekdays"},
      {"FREQ=DAILY;BYMONTH=12", tue, "Daily in Dec"},
      {"FREQ=WEEKLY", tue, "Tuesdays"},
      {"FREQ=WEEKLY;INTERVAL=2", tue, "Every 2 weeks on Tue"},
      {"FREQ=WEEKLY;INTERVAL=2;BYDAY=TU", tue, "Every 2 weeks on Tue"},
      {"FREQ=WEEKLY;BYDAY=FR,MO,WE", tue, "Mon, Wed, Fri"},
      {"FREQ=WEEKLY;BYDAY=SU,SA", tue, "Sat, Sun"},
      {"FREQ=WEEKLY;BYDAY=SU,MO,TU,WE,TH,FR,SA", tue, "Daily"},
      {"FREQ=WEEKLY;INTERVAL=3;BYDAY=MO,TU,WE,TH,FR", tue, "Every 3 weeks on Weekdays"},
      {"FREQ=MONTHLY", mar14, "Every month on the 14th"},
      {"FREQ=MONTHLY;BYMONTHDAY=1,15", tue, "Every month on the 1st, 15th"},
      {"FREQ=MONTHLY;BYMONTHDAY=-1", tue, "Every month on the last day"},
      {"FREQ=MONTHLY;BYMONTHDAY=-2", tue, "Every month on the 2nd last day"},
      {"FREQ=MONTHLY;INTERVAL=3;BYMONTHDAY=31", tue, "Every 3 months on the 31st"},
      {"FREQ=MONTHLY;BYDAY=-1FR", tue, "Last Fri of the month"},
      {"FREQ=MONTHLY;BYDAY=2MO", tue, "Second Mon of the month"},
      {"FREQ=MONTHLY;BYDAY=1MO,3MO", tue, "First Mon, Third Mon of the month"},
      {"FREQ=MONTHLY;BYDAY=-2SU", tue, "Second last Sun of the month"},
      {"FREQ=MONTHLY;INTERVAL=2;BYDAY=-1FR;COUNT=6", tue, "Last Fri of every 2nd month, 6 times"},
      {"FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1", tue, "Last weekday of the month"},
      {"FREQ=YEARLY", mar14, "Every year on Mar 14th"},
      {"FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29", mar14, "Every year on Feb 29th"},
      {"FREQ=YEARLY;INTERVAL=4;BYMONTH=2;BYMONTHDAY=29", mar14, "Every 4 years on Feb 29th"},
      {"FREQ=YEARLY;BYMONTH=1,7", mar14, "Every year on Jan 14th, Jul 14th"},
      {"FREQ=YEARLY;BYMONTH=5;BYDAY=-1MO", mar14, "Last Mon of May"},
      {"FREQ=YEARLY;INTERVAL=2;BYMONTH=11;BYDAY=4TH", mar14, "Fourth Thu of Nov, every 2 years"},
      {"FREQ=YEARLY;BYYEARDAY=100", mar14, "Every year on Mar 14th, and more"},
      {"FREQ=DAILY;BYHOUR=9,17", mar14, "Daily, and more"},
      {"FREQ=WEEKLY;FOO=1", tue, ""},
      {"FREQ=HOURLY", tue, ""},
  };
  for (const Case& c : cases) {
    // The rrule is streamed so that a failure names its row; the loop still goes on to the others.
    EXPECT_EQ(DescribeRule(Rule(c.rrule), c.first), c.words) << c.rrule;
  }
  EXPECT_EQ(DescribeRule(ReminderRule{}, tue), "");
}

TEST(RuleWordsTest, AnotherLanguagePutsThePartsInItsOwnOrder) {
  RuleWords de = EnglishRuleWords();
  // Weekdays count from Sunday as 0, so Tuesday is 2 and Friday 5, while months count from 1.
  de.weekday_abbrevs[2] = "Di";
  de.weekday_abbrevs[5] = "Fr";
  de.month_abbrevs[1] = "Jan";
  for (std::string& o : de.ordinals) o = "%1.";
  // %1 is the month, %2 the day already put through its ordinal pattern, and %3 the year: "Jan",
  // "5." and "2027" become "5. Jan 2027".
  de.date = "%2 %1 %3";
  // Slot 0 holds the word for position -1, which BYDAY=-1FR below picks.
  de.positions[0] = "Letzter";
  de.every_n_weeks = "Alle %1 Wochen am %2";
  de.monthly_weekday = "%1 im Monat";
  de.every_n_days = "Alle %1 Tage";
  // Wraps a finished phrase: %1 is "Alle 2 Tage", %2 the formatted date.
  de.until = "%1 bis %2";
  const CalendarDay tue{2027, 3, 16};
  EXPECT_EQ(DescribeRule(Rule("FREQ=WEEKLY;INTERVAL=2"), tue, de), "Alle 2 Wochen am Di");
  EXPECT_EQ(DescribeRule(Rule("FREQ=MONTHLY;BYDAY=-1FR"), tue, de), "Letzter Fr im Monat");
  EXPECT_EQ(DescribeRule(Rule("FREQ=DAILY;INTERVAL=2;UNTIL=20270105"), tue, de),
            "Alle 2 Tage bis 5. Jan 2027");
}

// The list's texts of a rule row: the rule in words from the row's Date,
// and no time for a whole day; the five kinds as before.
TEST(RuleWordsTest, ListTextsOfARuleRow) {
  ReminderRow row;
  row.frequency = ByRule;
  row.year = 2027;
  row.month = 3;
  row.day = 14;
  row.hour = 9;
  ReminderRule rule = Rule("FREQ=YEARLY");
  EXPECT_EQ(DescribeWhen(row, rule), "Every year on Mar 14th");
  EXPECT_EQ(FormatReminderTime(row, rule), "9:00 AM");
  // The row still has hour 9; the flag alone empties the time text.
  rule.all_day = true;
  EXPECT_EQ(FormatReminderTime(row, rule), "");
  // With a kind other than ByRule the text is the kind's own, "Everyday", not the "Daily" of
  // FREQ=DAILY.
  row.frequency = EveryDay;
  EXPECT_EQ(DescribeWhen(row, ReminderRule{}), "Everyday");
}

}  // namespace
}  // namespace mindwick
