// The rule of what became of a reminder's occurrences: first the cases the
// day byte decides (an old row read as its record), then the record's own
// cases where the byte cannot tell, then what an edit keeps.
#include "reminders/occurrence_delivery.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "reminders/last_pass.h"

namespace mindwick {
namespace {

// Drives the occurrence functions with fixed local times and checks which occurrence is due, which
// was missed, and what the record holds afterwards. Table rows are turned into reminder rows and
// clock readings, put into a fresh record per case, and passed to TestOccurrence; the outcome is
// compared as text, with "-" standing for no occurrence. The first table starts from a stored day
// byte, so its record has to be settled before it is tested. The later tests set the delivered,
// made and answered times directly or through the marking calls. Time text that does not parse
// fails the test but lets it run on with a default time.
SystemTime T(const std::string& text) {
  const std::optional<SystemTime> t = ParseLocalTimeText(text);
  EXPECT_TRUE(t.has_value()) << text;
  return t.value_or(SystemTime{});
}

// Turning an empty optional into "-" lets a table hold "no occurrence" as plain text, and a
// mismatch prints readable times. The output carries seconds, so expected values end in ":00"
// although the inputs stop at the minute.
std::string Text(const std::optional<SystemTime>& t) { return t ? FormatLocalTime(*t) : "-"; }

// One row of the day byte table: the stored reminder, the clock reading, and the expected result.
// The fields are filled by position, so a new field or a changed order has to be carried through
// each row.
struct DueCase {
  const char* name;
  // What day and day_number hold depends on the kind. In the monthly rows both are the day of the
  // month; in the day of week rows day_number is the weekday, 3 for Wednesday, while day is 35 or
  // 36. The daily and weekday rows carry 40 and 41 in day, which are no dates. last is the marker
  // stored before the pass.
  int frequency, day, month, year, hour, minute, day_number, last;
  // now
  int y, mo, d, dow, h, mi;
  bool due;
  // The marker expected once a due occurrence has been marked. It is the day of the month, except
  // for monthly reminders, where it is the month: a firing on 5 July leaves 7, not 5. When nothing
  // is due it equals last.
  int marker_after;
};

ReminderRow RowOf(const DueCase& c) {
  ReminderRow r;
  // The row's fields are narrow signed integers, hence the casts. The sign matters for the case
  // with frequency -1, which must reach the code under test as a negative number.
  r.frequency = static_cast<int8_t>(c.frequency);
  r.SetMessage("m");
  r.day = static_cast<int8_t>(c.day);
  r.month = static_cast<int8_t>(c.month);
  r.year = static_cast<int16_t>(c.year);
  r.hour = static_cast<int8_t>(c.hour);
  r.minute = static_cast<int8_t>(c.minute);
  r.day_number = static_cast<int8_t>(c.day_number);
  r.last_day_done = static_cast<int8_t>(c.last);
  return r;
}

SystemTime NowOf(const DueCase& c) {
  SystemTime t;
  t.wYear = static_cast<uint16_t>(c.y);
  t.wMonth = static_cast<uint16_t>(c.mo);
  t.wDay = static_cast<uint16_t>(c.d);
  t.wDayOfWeek = static_cast<uint16_t>(c.dow);
  t.wHour = static_cast<uint16_t>(c.h);
  t.wMinute = static_cast<uint16_t>(c.mi);
  t.wSecond = 59;  // seconds are never compared
  return t;
}

// Wednesday 2000-07-05 unless the case says otherwise. Kinds: 1 specific
// date, 2 day of month, 3 day of week, 4 every day, 5 every weekday.
// clang-format off
const DueCase kDueCases[] = {
    // name                                     f  day mo  year  h   mi  dn last   now: y    mo d  dow h   mi  due   marker
    {"same hour and minute is due",             4, 40, 0, 0,    9,  0,  0, 0,      2000, 7, 5, 3,  9,  0,  true, 5},
    {"a minute early is not due",               4, 40, 0, 0,    9,  0,  0, 0,      2000, 7, 5, 3,  8,  59, false, 0},
    {"an hour early is not due",                4, 40, 0, 0,    10, 0,  0, 0,      2000, 7, 5, 3,  9,  59, false, 0},
    {"later hour with smaller minute is due",   4, 40, 0, 0,    9,  30, 0, 0,      2000, 7, 5, 3,  10, 5,  true, 5},
    {"saved after its time today fires",        4, 40, 0, 0,    6,  0,  0, 0,      2000, 7, 5, 3,  18, 0,  true, 5},
    {"fired today does not fire again",         4, 40, 0, 0,    6,  0,  0, 5,      2000, 7, 5, 3,  18, 0,  false, 5},
    {"fired yesterday fires today",             4, 40, 0, 0,    6,  0,  0, 4,      2000, 7, 5, 3,  18, 0,  true, 5},
    {"specific date today fires",               1, 5,  7, 2000, 8,  0,  0, 0,      2000, 7, 5, 3,  8,  40, true, 5},
    {"specific date fired keeps its day",       1, 5,  7, 2000, 8,  0,  0, 5,      2000, 7, 5, 3,  8,  41, false, 5},
    {"specific date in the past never fires",   1, 4,  7, 2000, 8,  0,  0, 0,      2000, 7, 5, 3,  8,  40, false, 0},
    {"specific date other month",               1, 5,  6, 2000, 8,  0,  0, 0,      2000, 7, 5, 3,  8,  40, false, 0},
    {"specific date other year",                1, 5,  7, 1999, 8,  0,  0, 0,      2000, 7, 5, 3,  8,  40, false, 0},
    {"day of month on its day, marker = month", 2, 5,  0, 0,    8,  0,  5, 0,      2000, 7, 5, 3,  8,  0,  true, 7},
    {"day of month on another day",             2, 6,  0, 0,    8,  0,  6, 0,      2000, 7, 5, 3,  8,  0,  false, 0},
    {"day 31 in a 30-day month: not on the 30th", 2, 31, 0, 0,  0,  0,  31, 0,     2000, 4, 30, 0, 23, 59, false, 0},
    {"day 31 is not moved to the 1st",          2, 31, 0, 0,    0,  0,  31, 0,     2000, 5, 1, 1,  12, 0,  false, 0},
    {"monthly fired in March, March a year on", 2, 15, 0, 0,    8,  0,  15, 3,     2001, 3, 15, 4, 9,  0,  false, 3},
    {"monthly fired in March, April",           2, 15, 0, 0,    8,  0,  15, 3,     2001, 4, 15, 0, 9,  0,  true, 4},
    {"day of week on its weekday",              3, 35, 0, 0,    8,  0,  3, 0,      2000, 7, 5, 3,  8,  0,  true, 5},
    {"day of week on another weekday",          3, 36, 0, 0,    8,  0,  4, 0,      2000, 7, 5, 3,  8,  0,  false, 0},
    {"weekly: same day of month as last firing", 3, 35, 0, 0,   8,  0,  3, 5,      2000, 7, 5, 3,  8,  0,  false, 5},
    {"daily fired on the 5th, a later 5th",     4, 40, 0, 0,    8,  0,  0, 5,      2000, 9, 5, 2,  23, 0,  false, 5},
    {"daily fired on the 5th, the 6th",         4, 40, 0, 0,    8,  0,  0, 5,      2000, 9, 6, 3,  8,  0,  true, 6},
    {"every weekday on Monday",                 5, 41, 0, 0,    8,  0,  0, 0,      2000, 7, 3, 1,  8,  0,  true, 3},
    {"every weekday on Friday",                 5, 41, 0, 0,    8,  0,  0, 0,      2000, 7, 7, 5,  8,  0,  true, 7},
    {"every weekday not on Saturday",           5, 41, 0, 0,    8,  0,  0, 0,      2000, 7, 8, 6,  8,  0,  false, 0},
    {"every weekday not on Sunday",             5, 41, 0, 0,    8,  0,  0, 0,      2000, 7, 9, 0,  8,  0,  false, 0},
    {"23:59 fires in the last minute",          4, 40, 0, 0,    23, 59, 0, 0,      2000, 7, 5, 3,  23, 59, true, 5},
    {"23:59 not a minute before",               4, 40, 0, 0,    23, 59, 0, 0,      2000, 7, 5, 3,  23, 58, false, 0},
    {"00:00 fires at the first pass",           4, 40, 0, 0,    0,  0,  0, 4,      2000, 7, 5, 3,  0,  0,  true, 5},
    {"frequency 0 never fires",                 0, 40, 0, 0,    0,  0,  0, 0,      2000, 7, 5, 3,  12, 0,  false, 0},
    {"frequency 6 never fires",                 6, 40, 0, 0,    0,  0,  0, 9,      2000, 7, 5, 3,  12, 0,  false, 9},
    {"frequency -1 never fires",                -1, 40, 0, 0,   0,  0,  0, 0,      2000, 7, 5, 3,  12, 0,  false, 0},
};
// clang-format on

// An old row's marker read as its record decides exactly as the byte did.
TEST(OccurrenceDeliveryTest, TheDayByteCases) {
  // The record is rebuilt for each case, so a marker left by one row cannot leak into the next.
  for (const DueCase& c : kDueCases) {
    SCOPED_TRACE(c.name);
    ReminderRecord rec;
    rec.row = RowOf(c);
    const SystemTime now = NowOf(c);
    // This has to come before the test, because it turns the stored byte into the record's
    // delivered time. With no last pass given, the marker is all it has to go on: a daily marker
    // of 4 on the 5th leaves today's occurrence due, while a 5 does not.
    SettleOldRow(&rec, now, std::nullopt);
    const Occurrences found = TestOccurrence(rec, now, /*catch_up=*/false);
    EXPECT_EQ(found.due.has_value(), c.due);
    // With the catch-up off nothing may be reported as missed, whatever the marker says.
    EXPECT_FALSE(found.missed.has_value());
    // Marking only what was found due lets the next check cover both sides: a firing moves the
    // marker, and a pass without one leaves it alone, even the 9 stored with the unknown frequency
    // 6.
    if (found.due) MarkDelivered(&rec, *found.due);
    EXPECT_EQ(rec.row.last_day_done, c.marker_after);
  }
}

// Base row for the record tests; the other two builders start from it and override the kind and
// the date fields. It leaves last_day_done alone, so those tests depend on the record's times and
// not on a stored marker.
ReminderRow Daily(int hour, int minute) {
  ReminderRow r;
  r.frequency = EveryDay;
  r.day = 40;
  r.hour = static_cast<int8_t>(hour);
  r.minute = static_cast<int8_t>(minute);
  r.SetMessage("d");
  return r;
}

// Replaces the day of 40 set by the daily builder with a real date, after the kind has been
// changed.
ReminderRow OnDate(int year, int month, int day, int hour, int minute) {
  ReminderRow r = Daily(hour, minute);
  r.frequency = SpecificDate;
  r.year = static_cast<int16_t>(year);
  r.month = static_cast<int8_t>(month);
  r.day = static_cast<int8_t>(day);
  return r;
}

// Sets the day of the month in both day and day_number, as the monthly rows of the first table do.
ReminderRow Monthly(int day, int hour, int minute) {
  ReminderRow r = Daily(hour, minute);
  r.frequency = DayOfMonth;
  r.day = static_cast<int8_t>(day);
  r.day_number = static_cast<int8_t>(day);
  return r;
}

// Each case has a pair of times that a day or month number alone could confuse, or a making time
// that limits the catch-up. In the first, delivery on 5 January and a pass on 5 February share the
// day number 5, yet today's occurrence is due. Thirty occurrences, 6 January to 4 February, went
// by between them, and only the latest, 4 February, is reported as missed.
TEST(OccurrenceDeliveryTest, TheRecordDecidesWhereTheByteCannot) {
  const struct {
    const char* name;
    ReminderRow row;
    const char* made;       // nullptr: long ago
    const char* delivered;  // nullptr: nothing yet
    const char* now;
    bool catch_up;
    const char* due;     // "-": none
    const char* missed;  // "-": none
  } cases[] = {
      {"a month away: today's and the latest missed", Daily(9, 0), nullptr, "2027-01-05 09:00",
       "2027-02-05 10:00", true, "2027-02-05 09:00:00", "2027-02-04 09:00:00"},
      {"a month away without the catch-up: today's", Daily(9, 0), nullptr, "2027-01-05 09:00",
       "2027-02-05 10:00", false, "2027-02-05 09:00:00", "-"},
      {"two months away, monthly on the 5th", Monthly(5, 9, 0), nullptr, "2027-01-05 09:00",
       "2027-03-05 10:00", true, "2027-03-05 09:00:00", "2027-02-05 09:00:00"},
      {"a year away, monthly: the same month a year on", Monthly(5, 9, 0), nullptr,
       "2027-03-05 09:00", "2028-03-05 10:00", true, "2028-03-05 09:00:00", "2028-02-05 09:00:00"},
      {"away 31 days, before today's time", Daily(9, 0), nullptr, "2027-01-05 09:00",
       "2027-02-05 08:00", true, "-", "2027-02-04 09:00:00"},
      {"made while stopped: nothing before it was made", Daily(9, 0), "2027-02-04 11:00", nullptr,
       "2027-02-06 08:00", true, "-", "2027-02-05 09:00:00"},
      {"made while stopped, a date before it was made", OnDate(2027, 2, 3, 9, 0),
       "2027-02-04 11:00", nullptr, "2027-02-06 08:00", true, "-", "-"},
      {"made in the minute of its own time", Daily(9, 0), "2027-02-05 09:00", nullptr,
       "2027-02-07 08:00", true, "-", "2027-02-06 09:00:00"},
      {"today's occurrence delivered", Daily(9, 0), nullptr, "2027-02-05 09:00", "2027-02-05 23:00",
       true, "-", "-"},
      {"the clock went back past the delivered one", Daily(9, 0), nullptr, "2027-02-05 09:00",
       "2027-02-04 10:00", true, "-", "-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReminderRecord rec;
    rec.row = c.row;
    // Left unset when the case gives no time, and an unset making time puts no lower limit on what
    // counts as missed.
    if (c.made != nullptr) rec.made = T(c.made);
    if (c.delivered != nullptr) rec.delivered = T(c.delivered);
    // SettleOldRow is not called here: the record's own times are the input, so the row's marker
    // plays no part in the expected results.
    const Occurrences found = TestOccurrence(rec, T(c.now), c.catch_up);
    EXPECT_EQ(Text(found.due), c.due);
    EXPECT_EQ(Text(found.missed), c.missed);
  }
}

// A gap named by the caller (the table tool's --since) holds whatever lies
// in it and after the last delivered, whenever the reminder was made.
TEST(OccurrenceDeliveryTest, AGapNamedByTheCallerIsTheGap) {
  ReminderRecord rec;
  rec.row = Daily(9, 0);
  // Made a day after the pass being tested, so by the making time alone no occurrence could count
  // as missed.
  rec.made = T("2027-02-06 12:00");
  const SystemTime now = T("2027-02-05 10:00");
  // The gap runs from 10:00 on the 3rd to 10:00 on the 5th. The 09:00 of the 3rd lies before it
  // and the 09:00 of the 5th is today's, which leaves the 4th as the missed one.
  EXPECT_EQ(Text(TestOccurrence(rec, now, true, T("2027-02-03 10:00")).missed),
            "2027-02-04 09:00:00");
  // Without a named gap the making time applies again, and the same occurrence is no longer
  // reported.
  EXPECT_EQ(Text(TestOccurrence(rec, now, true).missed), "-");
  rec.delivered = T("2027-02-04 09:00");
  // A named gap sets aside the making time but not the delivered time: the 4th is inside the gap,
  // yet already delivered.
  EXPECT_EQ(Text(TestOccurrence(rec, now, true, T("2027-02-03 10:00")).missed), "-");
  EXPECT_EQ(Text(TestOccurrence(rec, now, true, T("2027-02-04 10:00")).missed), "-");
}

TEST(OccurrenceDeliveryTest, DeliveredAndAnsweredOnlyMoveForward) {
  ReminderRecord rec;
  rec.row = Daily(9, 0);
  // Nothing has been delivered yet, so there is nothing to answer.
  EXPECT_FALSE(UnansweredOccurrence(rec));
  MarkDelivered(&rec, T("2027-02-05 09:00"));
  EXPECT_EQ(rec.row.last_day_done, 5);
  EXPECT_EQ(Text(UnansweredOccurrence(rec)), "2027-02-05 09:00:00");
  MarkDelivered(&rec, T("2027-02-04 09:00"));  // a missed one recorded late
  EXPECT_EQ(Text(rec.delivered), "2027-02-05 09:00:00");
  EXPECT_EQ(rec.row.last_day_done, 5);
  // Answering the occurrence of the 4th must not settle the later one of the 5th, which is still
  // waiting.
  MarkAnswered(&rec, T("2027-02-04 09:00"), T("2027-02-05 09:10"));
  EXPECT_TRUE(UnansweredOccurrence(rec));
  MarkAnswered(&rec, T("2027-02-05 09:00"), T("2027-02-05 09:11"));
  EXPECT_FALSE(UnansweredOccurrence(rec));
  // The time kept is when the answer was given, 09:11, and not the time of the occurrence it
  // belongs to.
  EXPECT_EQ(Text(rec.answered_on), "2027-02-05 09:11:00");
}

// The marker 3 read on 5 February gives the 09:00 of the 3rd. A last pass at 23:00 on the 4th then
// proves more, and moves the delivered time on to the 09:00 of the 4th.
TEST(OccurrenceDeliveryTest, AnOldRowIsSettledUpToItsMarkerAndTheLastPass) {
  ReminderRecord rec;
  rec.row = Daily(9, 0);
  rec.row.last_day_done = 3;
  SettleOldRow(&rec, T("2027-02-05 10:00"), std::nullopt);
  EXPECT_EQ(Text(rec.delivered), "2027-02-03 09:00:00");
  // What an old row had delivered also counts as answered, so settling does not bring up old
  // occurrences as unanswered.
  EXPECT_EQ(Text(rec.answered), "2027-02-03 09:00:00");
  SettleOldRow(&rec, T("2027-02-05 10:00"), T("2027-02-04 23:00"));
  EXPECT_EQ(Text(rec.delivered), "2027-02-04 09:00:00");
  EXPECT_EQ(rec.row.last_day_done, 3);  // the byte stays as stored
  EXPECT_FALSE(rec.made);
}

// Each case begins with the 09:00 of the 5th delivered and answered, and is edited at 09:30. A new
// time of 10:00 is still ahead, so the marker steps back to 4 and the reminder fires again that
// day. A new time of 09:15 is later than the delivered 09:00 but already past, so the marker stays
// 5 and nothing is due.
TEST(OccurrenceDeliveryTest, AnEditKeepsWhatWasDeliveredUnlessTheTimeMoves) {
  const struct {
    const char* name;
    ReminderRow edited;
    const char* now;
    const char* due;  // today's occurrence after the edit, "-": none
    int marker;
  } cases[] = {
      {"the message only: nothing fires again", Daily(9, 0), "2027-02-05 09:30", "-", 5},
      {"moved to a time still ahead: fires then", Daily(10, 0), "2027-02-05 09:30", "-", 4},
      {"moved to a time already past: not today", Daily(9, 15), "2027-02-05 09:30", "-", 5},
      {"moved ahead, tested when it comes", Daily(10, 0), "2027-02-05 10:00", "2027-02-05 10:00:00",
       4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReminderRecord rec;
    rec.row = Daily(9, 0);
    rec.uid = "u@x";
    rec.made = T("2027-01-01 08:00");
    MarkDelivered(&rec, T("2027-02-05 09:00"));
    MarkAnswered(&rec, T("2027-02-05 09:00"), T("2027-02-05 09:01"));
    ReminderRow edited = c.edited;
    edited.SetMessage("fixed typo");
    // The edit is made at 09:30 in each case; the case's own time is used only for the test after
    // it, which lets the last case look at 10:00.
    ApplyEdit(&rec, edited, T("2027-02-05 09:30"));
    EXPECT_EQ(rec.uid, "u@x");
    EXPECT_EQ(Text(rec.made), "2027-01-01 08:00:00");
    EXPECT_EQ(Text(rec.changed), "2027-02-05 09:30:00");
    EXPECT_EQ(rec.row.Message(), "fixed typo");
    EXPECT_EQ(rec.row.last_day_done, c.marker);
    EXPECT_EQ(Text(TestOccurrence(rec, T(c.now), true).due), c.due);
    // Moving the time must not make an earlier day look missed, even with the catch-up on.
    EXPECT_FALSE(TestOccurrence(rec, T(c.now), true).missed);
    // The answer given before the edit still holds, so the edited reminder does not ask again
    // about the delivered occurrence.
    EXPECT_FALSE(UnansweredOccurrence(rec));
  }
}

}  // namespace
}  // namespace mindwick
