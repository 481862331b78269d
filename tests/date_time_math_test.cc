/*
 * Checks the arithmetic that applies a set operator and a packed 32-bit value to a date or a time.
 * A date value holds the year in its upper 16 bits, then the month and the day in a byte each; a
 * time value holds hour, minute and second in its low three bytes. The operator works on each part
 * separately, and the result is then carried from part to part. Months, minutes and seconds are
 * brought fully into range, but days and hours get a single correction, so some expected results
 * are deliberately not real dates or times.
 */
#include "table/date_time_math.h"

#include <gtest/gtest.h>

namespace mindwick {

// Found by GoogleTest through argument-dependent lookup.
void PrintTo(const DateParts& d, std::ostream* os) {
  *os << d.year << "-" << int{d.month} << "-" << int{d.day};
}
// The parts are int8_t, which a stream would print as characters, hence the conversion to int.
void PrintTo(const TimeParts& t, std::ostream* os) {
  *os << int{t.hour} << ":" << int{t.minute} << ":" << int{t.second};
}

namespace {

// Takes the parts in reading order, while DateParts stores the day first. Values outside the
// calendar, such as day 100, are allowed as long as they fit the part's width.
DateParts D(int year, int month, int day) {
  return DateParts{static_cast<int8_t>(day), static_cast<int8_t>(month),
                   static_cast<int16_t>(year)};
}
TimeParts T(int hour, int minute, int second) {
  return TimeParts{static_cast<int8_t>(second), static_cast<int8_t>(minute),
                   static_cast<int8_t>(hour)};
}

// A statement value from signed parts.
int32_t Pack(int year, int month, int day) {
  // Each part goes through its unsigned type first, so a negative one fills only its own bits: day
  // -60 becomes 0xC4. Sign extension would otherwise overwrite the month and the year.
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(year)) << 16 |
                              static_cast<uint32_t>(static_cast<uint8_t>(month)) << 8 |
                              static_cast<uint8_t>(day));
}

// 1900 divides by 100 but not by 400, so it is no leap year; 2000 divides by 400 and is one.
// MonthLength takes the month before the year.
TEST(DateTimeMathTest, LeapYearsAreGregorian) {
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_TRUE(IsLeapYear(2004));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_FALSE(IsLeapYear(2001));
  EXPECT_EQ(MonthLength(2, 2000), 29);
  EXPECT_EQ(MonthLength(2, 1999), 28);
  EXPECT_EQ(MonthLength(4, 1999), 30);
  EXPECT_EQ(MonthLength(12, 1999), 31);
}

// In a value, 65536 is one year, 256 one month and 1 one day, so 2816 is eleven months. A day past
// the month's end loses that month's length once: January 70th becomes February 39th. A day below
// 1 gains the length of the month before: March -60 becomes February -32, from -60 + 28. Multiply
// and divide leave the date alone, even with a value of 0.
TEST(DateTimeMathTest, DateArithmeticAndItsSingleDayStep) {
  const struct {
    DateParts date;
    int op;
    int32_t value;
    DateParts expected;
  } cases[] = {
      {D(2000, 2, 29), SetAdd, 65536, D(2001, 3, 1)},
      {D(2004, 2, 29), SetAdd, 65536, D(2005, 3, 1)},
      {D(1999, 2, 28), SetAdd, 65536, D(2000, 2, 28)},
      {D(1999, 1, 31), SetAdd, 256, D(1999, 3, 3)},  // February 31st, one step
      {D(2000, 1, 1), SetSubtract, 1, D(1999, 12, 31)},
      {D(1999, 2, 15), SetAdd, 2816, D(2000, 1, 15)},
      {D(1999, 12, 15), SetAdd, 3072, D(2000, 12, 15)},
      {D(2000, 3, 1), SetSubtract, 1, D(2000, 2, 29)},  // the length of the month before
      {D(1999, 3, 1), SetSubtract, 1, D(1999, 2, 28)},
      {D(1999, 12, 31), SetAdd, 1, D(2000, 1, 1)},
      {D(1999, 6, 15), SetMultiply, 2, D(1999, 6, 15)},
      {D(1999, 6, 15), SetDivide, 0, D(1999, 6, 15)},
      {D(1990, 1, 1), SetAssign, 131009567, D(1999, 12, 31)},
      // A day still out of range after its one step stays so.
      {D(1999, 1, 1), SetAssign, Pack(1999, 1, 70), D(1999, 2, 39)},
      {D(1999, 1, 1), SetAssign, Pack(1999, 3, -60), D(1999, 2, -32)},
      // Month into 1..12, carrying into the year.
      {D(1999, 1, 1), SetAssign, Pack(1999, 13, 1), D(2000, 1, 1)},
      {D(1999, 1, 1), SetAssign, Pack(1999, 24, 1), D(2000, 12, 1)},
      {D(1999, 1, 1), SetAssign, Pack(1999, 0, 1), D(1998, 12, 1)},
      {D(1999, 1, 1), SetAssign, Pack(1999, -12, 1), D(1997, 12, 1)},
      {D(1999, 1, 1), SetAssign, Pack(1999, 127, 1), D(2009, 7, 1)},
      // Parts wrap in their widths: day 100 + 100 is -56 before the step.
      {D(1999, 5, 100), SetAdd, 100, D(1999, 4, -26)},
      {D(32767, 12, 31), SetAdd, 1, D(-32768, 1, 1)},
      // A negative value subtracts from every part: 0xFFFFFFFF is -1 each.
      {D(2000, 6, 15), SetAdd, -1, D(1999, 5, 14)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ApplyDateOperator(c.date, c.op, c.value), c.expected)
        << "op " << c.op << " value " << c.value;
  }
}

// For 127 in every part, 127 seconds are 2 minutes and 7 seconds, 129 minutes are 2 hours and 9
// minutes, and 129 hours less one day are 105. The sum 129 does not fit an int8_t, so it must be
// held in a wider type until the day is taken off. An hour carried past midnight is simply lost,
// as TimeParts has no day.
TEST(DateTimeMathTest, TimeArithmeticCarriesPartWiseAndNeverIntoTheDate) {
  const struct {
    TimeParts time;
    int op;
    int32_t value;
    TimeParts expected;
  } cases[] = {
      {T(10, 0, 0), SetAdd, 3600, T(10, 14, 16)},  // 3600 = 14 * 256 + 16
      {T(10, 0, 0), SetAdd, 65536, T(11, 0, 0)},
      {T(23, 30, 0), SetAdd, 65536, T(0, 30, 0)},
      {T(10, 0, 30), SetSubtract, 60, T(9, 59, 30)},
      {T(10, 1, 0), SetSubtract, 60, T(10, 0, 0)},
      {T(10, 0, 0), SetAdd, 75, T(10, 1, 15)},
      {T(0, 0, 0), SetSubtract, 1, T(23, 59, 59)},
      {T(10, 0, 0), SetMultiply, 3, T(10, 0, 0)},
      {T(0, 0, 0), SetAssign, 14 * 65536 + 30 * 256, T(14, 30, 0)},
      // One step only for the hour.
      {T(0, 0, 0), SetAssign, 50 * 65536, T(26, 0, 0)},
      {T(0, 0, 0), SetAssign, 0xB0 * 65536, T(-56, 0, 0)},  // hour -80
      // Extreme parts: carries are computed without overflow.
      {T(0, 0, 0), SetAssign, 127 * 65536 + 127 * 256 + 127, T(105, 9, 7)},
      {T(0, 0, 0), SetAssign, 0x808080, T(-107, 49, 52)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ApplyTimeOperator(c.time, c.op, c.value), c.expected)
        << "op " << c.op << " value " << c.value;
  }
}

// The whole word must match, so "==" is not read as "=" with something after it; -1 means no
// operator.
TEST(DateTimeMathTest, SetOperatorsAreExactWords) {
  EXPECT_EQ(FindSetOperator("="), SetAssign);
  EXPECT_EQ(FindSetOperator("/"), SetDivide);
  EXPECT_EQ(FindSetOperator("^"), -1);
  EXPECT_EQ(FindSetOperator("=="), -1);
  EXPECT_EQ(FindSetOperator(""), -1);
}

}  // namespace
}  // namespace mindwick
