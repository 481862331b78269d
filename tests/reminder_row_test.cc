#include "reminders/reminder_row.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

namespace mindwick {
namespace {

using Bytes = std::array<uint8_t, kReminderRowSize>;

Bytes Encoded(const ReminderRow& row) {
  Bytes b{};
  EncodeRow(row, b.data());
  return b;
}

TEST(ReminderRowCodec, DecodesEveryFieldByItsOffset) {
  Bytes b{};
  b[0] = 1;
  std::memcpy(&b[1], "Dentist", 7);
  b[129] = 4;     // day
  b[130] = 7;     // month
  b[131] = 0xD0;  // year 2000, little-endian
  b[132] = 0x07;
  b[133] = 0;   // second
  b[134] = 30;  // minute
  b[135] = 9;   // hour
  b[136] = 0;
  b[137] = 4;
  const ReminderRow row = DecodeRow(b.data());
  EXPECT_EQ(row.frequency, SpecificDate);
  EXPECT_EQ(row.Message(), "Dentist");
  EXPECT_EQ(row.day, 4);
  EXPECT_EQ(row.month, 7);
  EXPECT_EQ(row.year, 2000);
  EXPECT_EQ(row.minute, 30);
  EXPECT_EQ(row.hour, 9);
  EXPECT_EQ(row.last_day_done, 4);
  EXPECT_EQ(Encoded(row), b);
}

TEST(ReminderRowCodec, EveryByteSurvivesDecodeAndEncode) {
  // A rewrite of a due row must not change any byte but the marker, even
  // bytes the program itself never writes (text after the NUL, signed values).
  Bytes b{};
  for (int i = 0; i < kReminderRowSize; ++i) b[i] = static_cast<uint8_t>(i * 7 + 3);
  EXPECT_EQ(Encoded(DecodeRow(b.data())), b);
}

TEST(ReminderRowMessage, IsCutTo126CharactersAndPaddedWithZeros) {
  ReminderRow row;
  row.message.fill('x');
  row.SetMessage(std::string(130, 'a'));
  EXPECT_EQ(row.Message(), std::string(126, 'a'));
  EXPECT_EQ(row.message[126], '\0');
  EXPECT_EQ(row.message[127], '\0');
  row.SetMessage("short");
  EXPECT_EQ(row.Message(), "short");
  EXPECT_EQ(row.message[5], '\0');
  EXPECT_EQ(row.message[100], '\0');
}

TEST(ReminderRowMessage, UnterminatedStoredTextReadsAsAtMost126Characters) {
  Bytes b{};
  std::memset(&b[1], 'z', kMessageWidth);  // a damaged row: no NUL at all
  EXPECT_EQ(DecodeRow(b.data()).Message(), std::string(126, 'z'));
}

TEST(ReminderColumnsTest, SixColumnsFill138Bytes) {
  const std::vector<ColumnDef> cols = ReminderColumns();
  ASSERT_EQ(cols.size(), 6u);
  const char* names[] = {"Frequency", "Message", "Date", "Time", "DayNumber", "LastDayDone"};
  const ColumnType types[] = {ColChar, ColString, ColDate, ColTime, ColChar, ColChar};
  int total = 0;
  for (size_t i = 0; i < cols.size(); ++i) {
    EXPECT_EQ(cols[i].name, names[i]);
    EXPECT_EQ(cols[i].type, types[i]);
    total += cols[i].width;
  }
  EXPECT_EQ(total, kReminderRowSize);
}

struct DueCase {
  const char* name;
  int frequency, day, month, year, hour, minute, day_number, last;
  // now
  int y, mo, d, dow, h, mi;
  bool due;
  int marker_after;
};

ReminderRow RowOf(const DueCase& c) {
  ReminderRow r;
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

TEST(IsReminderDueTest, Cases) {
  for (const DueCase& c : kDueCases) {
    SCOPED_TRACE(c.name);
    ReminderRow row = RowOf(c);
    const Bytes before = Encoded(row);
    EXPECT_EQ(IsReminderDue(&row, NowOf(c)), c.due);
    EXPECT_EQ(row.last_day_done, c.marker_after);
    Bytes after = Encoded(row);
    if (c.due) after[137] = before[137];  // only the marker may change
    EXPECT_EQ(after, before);
  }
}

TEST(IsReminderDueTest, FiresOncePerDayAcrossPasses) {
  ReminderRow row = RowOf(kDueCases[0]);
  SystemTime now = NowOf(kDueCases[0]);
  int fired = 0;
  for (int minute = 0; minute < 60; ++minute) {
    now.wMinute = static_cast<uint16_t>(minute);
    fired += IsReminderDue(&row, now) ? 1 : 0;
  }
  EXPECT_EQ(fired, 1);
  now.wDay = 6;
  now.wDayOfWeek = 4;
  EXPECT_TRUE(IsReminderDue(&row, now));
}

}  // namespace
}  // namespace mindwick
