/*
 * Checks the words shown for a reminder: when it recurs, its time, the alarm and warning lines,
 * and the icon in the list. Most tests run a table of rows through one formatter and compare the
 * whole text, spaces included. The formatters take their words either from an argument or from a
 * set shared by the process, which one test replaces and then restores. Lookups of single names
 * are checked at both ends of their range and just outside it.
 */
#include "reminders/reminder_text.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/reminder_table_fixture.h"

namespace mindwick {
namespace {

// For rows whose message plays no part. The final argument becomes last_day_done, which the icon
// test depends on.
ReminderRow Row(int frequency, int day, int month, int year, int hour, int minute,
                int day_number = 0, int last = 0) {
  return MakeRow(frequency, "", day, month, year, hour, minute, day_number, last);
}

// 11, 12 and 13 take "th" although they end in 1, 2 and 3, while 21, 22 and 23 follow their last
// digit. 0 and 41 are no days of a month but still get a suffix.
TEST(OrdinalSuffixTest, EnglishSuffixForEveryDay) {
  const struct {
    int day;
    const char* suffix;
  } cases[] = {{1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},  {10, "th"}, {11, "th"},
               {12, "th"}, {13, "th"}, {20, "th"}, {21, "st"}, {22, "nd"}, {23, "rd"},
               {24, "th"}, {30, "th"}, {31, "st"}, {0, "th"},  {41, "th"}};
  for (const auto& c : cases) EXPECT_STREQ(OrdinalSuffix(c.day), c.suffix) << c.day;
}

// For a weekly row, kind 3, day holds 32 plus the weekday and day_number the weekday itself,
// counted from Sunday as 0: Thursday is 36 and 4. The every-day and weekday kinds use 40 and 41,
// values that no real date can have.
TEST(DescribeWhenTest, Cases) {
  const struct {
    ReminderRow row;
    const char* text;
  } cases[] = {
      {Row(2, 1, 0, 0, 8, 0, 1), "Every 1st"},
      {Row(2, 2, 0, 0, 8, 0, 2), "Every 2nd"},
      {Row(2, 3, 0, 0, 8, 0, 3), "Every 3rd"},
      {Row(2, 11, 0, 0, 8, 0, 11), "Every 11th"},
      {Row(2, 22, 0, 0, 8, 0, 22), "Every 22nd"},
      {Row(2, 31, 0, 0, 8, 0, 31), "Every 31st"},
      {Row(1, 3, 3, 2001, 8, 0), "Mar 3rd, 2001"},
      {Row(1, 31, 12, 1999, 8, 0), "Dec 31st, 1999"},
      {Row(1, 1, 1, 2000, 8, 0), "Jan 1st, 2000"},
      {Row(1, 23, 9, 2000, 8, 0), "Sep 23rd, 2000"},
      {Row(3, 32, 0, 0, 8, 0, 0), "Sundays"},
      {Row(3, 36, 0, 0, 8, 0, 4), "Thursdays"},
      {Row(3, 38, 0, 0, 8, 0, 6), "Saturdays"},
      {Row(4, 40, 0, 0, 8, 0), "Everyday"},
      {Row(5, 41, 0, 0, 8, 0), "Weekdays"},
      // Rows the editors never write: no text, or a gap for the bad name.
      {Row(0, 40, 0, 0, 8, 0), ""},
      {Row(6, 40, 0, 0, 8, 0), ""},
      {Row(3, 39, 0, 0, 8, 0, 7), ""},
      {Row(1, 5, 13, 2000, 8, 0), " 5th, 2000"},
  };
  for (const auto& c : cases) EXPECT_EQ(DescribeWhen(c.row), c.text);
}

// Hours 0 and 12 both read as 12, told apart by AM and PM; 13:07 becomes 1:07 PM. Minutes are
// padded to two digits, hours are not.
TEST(FormatReminderTimeTest, TwelveHourClock) {
  const struct {
    int hour, minute;
    const char* text;
  } cases[] = {{0, 0, "12:00 AM"},  {0, 5, "12:05 AM"},   {9, 30, "9:30 AM"}, {11, 59, "11:59 AM"},
               {12, 0, "12:00 PM"}, {12, 59, "12:59 PM"}, {13, 7, "1:07 PM"}, {23, 59, "11:59 PM"}};
  for (const auto& c : cases) {
    EXPECT_EQ(FormatReminderTime(Row(4, 40, 0, 0, c.hour, c.minute)), c.text);
  }
}

TEST(FormatAlarmLineTest, DateOfTheScanWithTheReminderTime) {
  SystemTime wed{};
  wed.wYear = 2000;
  wed.wMonth = 7;
  wed.wDay = 5;
  wed.wDayOfWeek = 3;
  wed.wHour = 8;
  const ReminderRow at8 = Row(4, 40, 0, 0, 8, 0);
  EXPECT_EQ(FormatAlarmLine(at8, wed), "Wed  Jul 5, 2000 8:00 AM");
  wed.wMinute = 40;  // found late: the line keeps the reminder's own time
  EXPECT_EQ(FormatAlarmLine(at8, wed), "Wed  Jul 5, 2000 8:00 AM");

  SystemTime sat{};
  sat.wYear = 2000;
  sat.wMonth = 1;
  sat.wDay = 1;
  sat.wDayOfWeek = 6;
  EXPECT_EQ(FormatAlarmLine(Row(4, 40, 0, 0, 9, 5), sat), "Sat  Jan 1, 2000 9:05 AM");

  SystemTime longest{};
  longest.wYear = 2000;
  longest.wMonth = 9;
  longest.wDay = 30;
  longest.wDayOfWeek = 6;
  const std::string line = FormatAlarmLine(Row(4, 40, 0, 0, 12, 59), longest);
  EXPECT_EQ(line, "Sat  Sep 30, 2000 12:59 PM");
  // A two-digit day and hour give 26 characters. The comparison is strict so that a buffer of
  // kAlarmLineSize also has room for the closing NUL.
  EXPECT_LT(line.size(), static_cast<size_t>(kAlarmLineSize));
}

// A warning ahead says the time left: minutes (rounded up) under an hour
// or when they are no whole hours, hours when they are, the day and time
// from a day ahead on.
TEST(FormatWarningLineTest, TimeLeftByItsSize) {
  const ReminderRow row = Reminder("m", 10, 0);
  const SystemTime due = Wednesday(10, 0);
  const std::string when = "Wed  Jul 5, 2000 10:00 AM";
  // At 9:44:30 there are 15 and a half minutes left, which must read as 16. The cases on whole
  // minutes could not tell rounding up from cutting off.
  SystemTime late_seconds = Wednesday(9, 44);
  late_seconds.wSecond = 30;
  const struct {
    SystemTime now;
    std::string line;
  } cases[] = {
      {Wednesday(9, 45), "In 15 minutes: " + when}, {late_seconds, "In 16 minutes: " + when},
      {Wednesday(9, 59), "In 1 minute: " + when},   {Wednesday(10, 0), "In 1 minute: " + when},
      {Wednesday(9, 0), "In 1 hour: " + when},      {Wednesday(8, 30), "In 90 minutes: " + when},
      {Wednesday(0, 0), "In 10 hours: " + when},
  };
  // With nothing left, at 10:00, the line still says 1 minute rather than 0.
  for (const auto& c : cases) EXPECT_EQ(FormatWarningLine(row, due, c.now), c.line);
  // Exactly 24 hours ahead is already the form with the day. wDayOfWeek stays at Wednesday here,
  // which does no harm because the line takes its weekday from the due time.
  SystemTime day_before = Wednesday(10, 0);
  day_before.wDay = 4;
  EXPECT_EQ(FormatWarningLine(row, due, day_before), "Due " + when);
}

TEST(FillPatternTest, NumberedPlaceholdersInAnyOrder) {
  EXPECT_EQ(FillPattern("%2. %1 %3", {"Jul", "5", "2000"}), "5. Jul 2000");
  // Only one value is given, so %4 becomes nothing and the space before it remains. A doubled sign
  // gives a single one.
  EXPECT_EQ(FillPattern("%1%1 100%% %4", {"a"}), "aa 100% ");
  EXPECT_EQ(FillPattern("trailing %", {}), "trailing %");
  // Placeholders count from 1, so %0 is copied as it stands, just like %x.
  EXPECT_EQ(FillPattern("%0 %x", {"a"}), "%0 %x");
}

// A translation reorders the parts and uses a 24-hour clock; the words in
// use follow SetReminderWords, and English comes back with null.
TEST(ReminderWordsTest, TranslatedPatternsReorderThePartsAndEnglishStaysTheDefault) {
  // Starting from the English set keeps every word that is not replaced below usable.
  ReminderWords german = EnglishReminderWords();
  german.weekday_abbrevs[3] = "Mi";
  german.month_abbrevs[7] = "Juli";
  german.weekday_plurals[0] = "Sonntags";
  german.ordinals.fill("%1.");
  german.day_of_month = "Jeden %1";
  german.date = "%2 %1 %3";
  // %4 is the hour on the 24-hour clock and %2 the minute, so 20:05 needs no AM or PM.
  german.time = "%4:%2";
  // The values arrive as weekday, month, day, year and time, whatever order the pattern puts them
  // in.
  german.alarm_line = "%1  %3. %2 %4 %5";
  SystemTime wed{};
  wed.wYear = 2000;
  wed.wMonth = 7;
  wed.wDay = 5;
  wed.wDayOfWeek = 3;
  EXPECT_EQ(FormatAlarmLine(Row(4, 40, 0, 0, 20, 5), wed, german), "Mi  5. Juli 2000 20:05");
  EXPECT_EQ(DescribeWhen(Row(1, 4, 7, 2001, 8, 0), german), "4. Juli 2001");
  EXPECT_EQ(DescribeWhen(Row(2, 21, 0, 0, 8, 0, 21), german), "Jeden 21.");
  EXPECT_EQ(DescribeWhen(Row(3, 32, 0, 0, 8, 0, 0), german), "Sonntags");

  // This changes the words for later calls that pass none, in other tests too, so the null call
  // below must stay.
  SetReminderWords(&german);
  EXPECT_EQ(FormatReminderTime(Row(4, 40, 0, 0, 9, 30)), "9:30");
  SetReminderWords(nullptr);
  EXPECT_EQ(FormatReminderTime(Row(4, 40, 0, 0, 9, 30)), "9:30 AM");
}

TEST(WordLookupTest, InRangeWritesOutOfRangeLeavesTheOutput) {
  std::string s;
  EXPECT_EQ(WeekdayAbbrev(0, &s), 0);
  EXPECT_EQ(s, "Sun");
  EXPECT_EQ(WeekdayAbbrev(6, &s), 0);
  EXPECT_EQ(s, "Sat");
  EXPECT_EQ(MonthAbbrev(1, &s), 0);
  EXPECT_EQ(s, "Jan");
  EXPECT_EQ(MonthAbbrev(12, &s), 0);
  EXPECT_EQ(s, "Dec");
  EXPECT_EQ(WeekdayPlural(3, &s), 0);
  EXPECT_EQ(s, "Wednesdays");
  // Weekdays run from 0 to 6 and months from 1 to 12. Six refused lookups follow, and the text
  // must outlast them all.
  s = "keep";
  EXPECT_EQ(WeekdayAbbrev(-1, &s), -1);
  EXPECT_EQ(WeekdayAbbrev(7, &s), -1);
  EXPECT_EQ(MonthAbbrev(0, &s), -1);
  EXPECT_EQ(MonthAbbrev(13, &s), -1);
  EXPECT_EQ(WeekdayPlural(-1, &s), -1);
  EXPECT_EQ(WeekdayPlural(7, &s), -1);
  EXPECT_EQ(s, "keep");
}

TEST(WeekdayFromAbbrevTest, WholeTextWithoutRegardToCase) {
  const struct {
    const char* text;
    int weekday;
  } cases[] = {{"sun", 0}, {"SUN", 0}, {"Sun", 0},   {"mOn", 1}, {"Sat", 6}, {"Sunday", -1},
               {"", -1},   {" ", -1},  {" Sun", -1}, {"Su", -1}, {"xyz", -1}};
  for (const auto& c : cases) EXPECT_EQ(WeekdayFromAbbrev(c.text), c.weekday) << c.text;
}

// A dated reminder shows 0 until its marker is set, then 1. Recurring kinds show 2 even with a
// marker, because firing once does not finish them; an unknown kind is shown the same way.
TEST(ReminderListIconTest, FiredAndUnfiredDatesAndRecurring) {
  EXPECT_EQ(ReminderListIcon(Row(1, 5, 7, 2000, 8, 0, 0, 0)), 0);
  EXPECT_EQ(ReminderListIcon(Row(1, 5, 7, 2000, 8, 0, 0, 5)), 1);
  for (int kind = 2; kind <= 5; ++kind) {
    EXPECT_EQ(ReminderListIcon(Row(kind, 40, 0, 0, 8, 0, 0, 3)), 2) << kind;
  }
  EXPECT_EQ(ReminderListIcon(Row(0, 0, 0, 0, 8, 0)), 2);
}

}  // namespace
}  // namespace mindwick
