/*
 * Reads stored and packed dates and times into parts, combines two sets of parts under an
 * operator, and carries the result back towards its range. The Apply functions run the whole path:
 * unpack the statement's value, combine every part, then normalise once. Loading and storing the
 * field bytes is left to the caller, and nothing here keeps state.
 */
#include "table/date_time_math.h"

#include <cstring>

#include "table/format.h"

namespace mindwick {
namespace {

// Floor division for a positive divisor.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The sum is formed in int and cut back to T, so an int8_t part of 100 plus 100 gives 200 and is
// kept as -56.
template <typename T>
T CombineParts(T field, int op, T value) {
  switch (op) {
    case SetAssign:
      return value;
    case SetAdd:
      return static_cast<T>(field + value);  // wraps in the part's width
    case SetSubtract:
      return static_cast<T>(field - value);
    default:
      return field;
  }
}

}  // namespace

// The index found is returned as the SetOperator code, so the words must stay in the order of that
// enum.
int FindSetOperator(const char* word) {
  static constexpr const char* kWords[] = {"=", "+", "-", "*", "/"};
  for (int i = 0; i < 5; ++i) {
    if (std::strcmp(word, kWords[i]) == 0) return i;
  }
  return -1;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month indexes the array unchecked; NormaliseDate therefore brings it into 1..12 first.
int MonthLength(int month, int year) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && IsLeapYear(year)) return 29;
  return kDays[month - 1];
}

DateParts LoadDate(const uint8_t* field) {
  return DateParts{static_cast<int8_t>(field[0]), static_cast<int8_t>(field[1]),
                   LoadI16(field + 2)};
}

void StoreDate(const DateParts& date, uint8_t* field) {
  field[0] = static_cast<uint8_t>(date.day);
  field[1] = static_cast<uint8_t>(date.month);
  StoreI16(field + 2, date.year);
}

TimeParts LoadTime(const uint8_t* field) {
  return TimeParts{static_cast<int8_t>(field[0]), static_cast<int8_t>(field[1]),
                   static_cast<int8_t>(field[2])};
}

void StoreTime(const TimeParts& time, uint8_t* field) {
  field[0] = static_cast<uint8_t>(time.second);
  field[1] = static_cast<uint8_t>(time.minute);
  field[2] = static_cast<uint8_t>(time.hour);
}

// Going through uint32_t keeps sign bits out of the shifts; the casts then restore each part's
// sign, so an upper half of 0xFFFF is year -1.
DateParts UnpackDate(int32_t packed) {
  const uint32_t bits = static_cast<uint32_t>(packed);
  return DateParts{static_cast<int8_t>(bits & 0xFFu), static_cast<int8_t>((bits >> 8) & 0xFFu),
                   static_cast<int16_t>(bits >> 16)};
}

TimeParts UnpackTime(int32_t packed) {
  const uint32_t bits = static_cast<uint32_t>(packed);
  return TimeParts{static_cast<int8_t>(bits & 0xFFu), static_cast<int8_t>((bits >> 8) & 0xFFu),
                   static_cast<int8_t>((bits >> 16) & 0xFFu)};
}

// The month is settled before the day because the day's limit depends on month and year: month 0
// of 2024 has k = -1 and becomes month 12 of 2023.
DateParts NormaliseDate(DateParts date) {
  int month = date.month;
  int year = date.year;
  const int k = FloorDiv(month - 1, 12);
  year = static_cast<int16_t>(year + k);  // the year wraps in its 16 bits
  month -= 12 * k;

  int day = date.day;
  const int length = MonthLength(month, year);
  if (day > length) {
    day -= length;
    if (++month > 12) {
      month = 1;
      year = static_cast<int16_t>(year + 1);
    }
  } else if (day < 1) {
    if (--month < 1) {
      month = 12;
      year = static_cast<int16_t>(year - 1);
    }
    // The length added is that of the month stepped back into: day 0 of March 2024 becomes 29
    // February.
    day += MonthLength(month, year);
  }
  // One step from a day in -128..127 keeps it inside 8 bits.
  return DateParts{static_cast<int8_t>(day), static_cast<int8_t>(month),
                   static_cast<int16_t>(year)};
}

// Carries run from seconds up, so each unit sees the one below already settled: 00:00:-1 becomes
// 00:-1:59, then -1:59:59, and ends as 23:59:59.
TimeParts NormaliseTime(TimeParts time) {
  int second = time.second;
  int minute = time.minute;
  int hour = time.hour;
  int k = FloorDiv(second, 60);
  minute += k;
  second -= 60 * k;
  k = FloorDiv(minute, 60);
  hour += k;
  minute -= 60 * k;
  if (hour >= 24) {
    hour -= 24;
  } else if (hour < 0) {
    hour += 24;
  }
  // hour was -131..129 before its step, so it is -107..105 now: fits 8 bits.
  return TimeParts{static_cast<int8_t>(second), static_cast<int8_t>(minute),
                   static_cast<int8_t>(hour)};
}

// Normalising waits until all parts are combined: 28 February 2023 plus a packed 0x00010001 (one
// day, one year) is 29 February 2024, a valid date, where carrying after the day alone would have
// given 1 March.
DateParts ApplyDateOperator(DateParts date, int op, int32_t packed) {
  const DateParts value = UnpackDate(packed);
  date.day = CombineParts(date.day, op, value.day);
  date.month = CombineParts(date.month, op, value.month);
  date.year = CombineParts(date.year, op, value.year);
  return NormaliseDate(date);
}

TimeParts ApplyTimeOperator(TimeParts time, int op, int32_t packed) {
  const TimeParts value = UnpackTime(packed);
  time.second = CombineParts(time.second, op, value.second);
  time.minute = CombineParts(time.minute, op, value.minute);
  time.hour = CombineParts(time.hour, op, value.hour);
  return NormaliseTime(time);
}

}  // namespace mindwick
