// The stored forms of a reminder's rule: which rule texts are refused and
// with what words, the column texts read back as written, and a record with
// a rule survives the table's bytes.
#include "rules/reminder_rule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "reminders/reminder_record.h"

namespace mindwick {
namespace {

// The words are compared exactly, so a change of wording in RuleProblem must be made here too.
// Where a part is at fault, the problem quotes that part and not the whole rule.
TEST(ReminderRuleTest, RuleProblemNamesWhatIsWrong) {
  struct Case {
    const char* rule;
    const char* problem;  // "" when the rule is kept
  };
  const Case cases[] = {
      {"FREQ=WEEKLY;INTERVAL=2;BYDAY=TU", ""},
      {"FREQ=MONTHLY;BYDAY=-1FR", ""},
      {"FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1", ""},
      {"FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29", ""},
      {"FREQ=MONTHLY;BYMONTHDAY=-1;COUNT=10", ""},
      {"FREQ=DAILY;UNTIL=20270101T000000Z", ""},
      {"", "the rule is empty"},
      {"INTERVAL=2", "FREQ is missing"},
      {"FREQ=HOURLY", "FREQ=HOURLY is not DAILY, WEEKLY, MONTHLY or YEARLY"},
      {"FREQ=DAILY;COUNT=3;UNTIL=20270101", "COUNT and UNTIL cannot both be given"},
      {"FREQ=WEEKLY;BYDAY", "BYDAY is not NAME=VALUE"},
      {"FREQ=WEEKLY;BYDAY=XX", "BYDAY=XX is not understood"},
      {"FREQ=DAILY;FOO=1", "FOO=1 is not understood"},
      {"FREQ=DAILY; COUNT=2", "the rule holds a character outside plain text"},
  };
  for (const Case& c : cases) EXPECT_EQ(RuleProblem(c.rule), c.problem) << c.rule;
  // 17 characters and 300 digits make 317. The length has to be reported before the absurd count
  // is.
  EXPECT_EQ(RuleProblem("FREQ=DAILY;COUNT=" + std::string(300, '1')), "the rule is too long");
}

TEST(ReminderRuleTest, ColumnTextsReadBackAndRefuseWhatDoesNotHold) {
  EXPECT_EQ(WarningsText({15, 1440}), "15,1440");
  EXPECT_EQ(ParseWarnings("15,1440"), (std::vector<int>{15, 1440}));
  // Empty text is a list with nothing in it, which differs from a refusal: a refused text gives no
  // value at all.
  EXPECT_EQ(ParseWarnings(""), std::vector<int>{});
  // Warnings must rise strictly, so a wrong order and a duplicate both fail. Zero, a trailing
  // comma, a fifth entry and a too large number are refused as well.
  for (const char* bad : {"1440,15", "15,15", "0", "x", "15,", "1,2,3,4,5", "99999"}) {
    EXPECT_FALSE(ParseWarnings(bad)) << bad;
  }
  const std::vector<CalendarDay> days = {{2027, 1, 5}, {2028, 2, 29}};
  EXPECT_EQ(ExceptText(days), "20270105,20280229");
  EXPECT_EQ(ParseExcept("20270105,20280229"), days);
  // In turn: 2027 has no 29 February, a digit is missing, a day is repeated, and there is no month
  // 13.
  for (const char* bad : {"20270229", "2027015", "20270105,20270105", "20271301"}) {
    EXPECT_FALSE(ParseExcept(bad)) << bad;
  }
  EXPECT_EQ(ParseDurationMinutes("15m"), 15);
  EXPECT_EQ(ParseDurationMinutes("2h"), 120);
  EXPECT_EQ(ParseDurationMinutes("1d"), 1440);
  EXPECT_EQ(ParseDurationMinutes("90"), 90);
  // A number needs a value above zero and a known unit; weeks are not one. 29 days, or 41760
  // minutes, is past the limit.
  for (const char* bad : {"", "m", "0m", "-5m", "1w", "29d"}) {
    EXPECT_FALSE(ParseDurationMinutes(bad)) << bad;
  }
}

TEST(ReminderRuleTest, ARecordKeepsItsRuleThroughTheTableBytes) {
  ReminderRecord rec;
  rec.row.frequency = ByRule;
  rec.row.SetMessage("Bins out");
  rec.uid = "abc@mindwick";
  rec.rule.rrule = "FREQ=WEEKLY;INTERVAL=2;BYDAY=TU";
  rec.rule.all_day = true;
  rec.rule.warnings = {15, 1440};
  rec.rule.repeat_minutes = 5;
  rec.rule.except = {{2027, 1, 5}};
  rec.rule.zone = "Europe/Zurich";
  rec.warned = SystemTime{2027, 1, 2, 4, 8, 45, 0, 0};
  std::vector<uint8_t> bytes(kRecordRowSize);
  EncodeRecord(rec, bytes.data());
  const ReminderRecord back = DecodeRecord(bytes.data(), kRecordRowSize);
  EXPECT_EQ(back.rule, rec.rule);
  ASSERT_TRUE(back.warned);
  EXPECT_EQ(back.warned->wHour, 8);
  EXPECT_EQ(back.warned->wMinute, 45);
  // A five-kind reminder stores nothing past its record.
  ReminderRecord plain;
  // The buffer still holds the bytes of the record with a rule, so an empty rule read back shows
  // that nothing of the earlier one comes through.
  plain.row.frequency = EveryDay;
  EncodeRecord(plain, bytes.data());
  EXPECT_TRUE(DecodeRecord(bytes.data(), kRecordRowSize).rule.Empty());
  // Damaged rule columns read as empty rather than as a rule.
  EncodeRecord(rec, bytes.data());
  // Counted back from the end of the row over the columns that follow the warnings. A column added
  // or resized there moves this offset, and the test would then damage the wrong byte.
  const int warnings_at = kRecordRowSize - 7 - kZoneWidth - kExceptWidth - 2 - kWarningsWidth;
  bytes[static_cast<size_t>(warnings_at)] = 'x';
  EXPECT_TRUE(DecodeRecord(bytes.data(), kRecordRowSize).rule.warnings.empty());
}

}  // namespace
}  // namespace mindwick
