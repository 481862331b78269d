// The part-wise date and time arithmetic of set statements, and the
// normalisation that brings a date or a time back into range afterwards.
// A stored date is day (signed 8 bits), month (signed 8 bits), year (signed
// 16 bits); a stored time is second, minute, hour (signed 8 bits each).
// Part-wise sums wrap in the part's width. Normalisation computes its carries
// in full integers, so no step overflows: the month is brought into 1..12
// (carrying into the year, which wraps in 16 bits), the day is moved by at
// most one month, the seconds and minutes into 0..59 and the hour by at most
// one day (nothing carries into a date). Pure; safe on any thread.
#ifndef MINDWICK_TABLE_DATE_TIME_MATH_H_
#define MINDWICK_TABLE_DATE_TIME_MATH_H_

#include <cstdint>

namespace mindwick {

struct DateParts {
  int8_t day = 0;
  int8_t month = 0;
  int16_t year = 0;
  bool operator==(const DateParts&) const = default;
};

struct TimeParts {
  int8_t second = 0;
  int8_t minute = 0;
  int8_t hour = 0;
  bool operator==(const TimeParts&) const = default;
};

// The operators of a set statement, with their codes.
enum SetOperator { SetAssign = 0, SetAdd = 1, SetSubtract = 2, SetMultiply = 3, SetDivide = 4 };

// The operator a word names exactly; -1 for none.
int FindSetOperator(const char* word);

bool IsLeapYear(int year);
// Days in `month` (1..12) of `year`.
int MonthLength(int month, int year);

DateParts LoadDate(const uint8_t* field);
void StoreDate(const DateParts& date, uint8_t* field);
TimeParts LoadTime(const uint8_t* field);
void StoreTime(const TimeParts& time, uint8_t* field);

// A packed statement value: bits 0-7 day, 8-15 month, 16-31 year count.
DateParts UnpackDate(int32_t packed);
// A packed statement value: bits 0-7 seconds, 8-15 minutes, 16-23 hours.
TimeParts UnpackTime(int32_t packed);

DateParts NormaliseDate(DateParts date);
TimeParts NormaliseTime(TimeParts time);

// Applies `op` with the packed value part by part, then normalises.
// SetMultiply and SetDivide leave the parts as they are (but normalise).
DateParts ApplyDateOperator(DateParts date, int op, int32_t packed);
TimeParts ApplyTimeOperator(TimeParts time, int op, int32_t packed);

}  // namespace mindwick

#endif  // MINDWICK_TABLE_DATE_TIME_MATH_H_
