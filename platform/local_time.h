// The local date and time as the scheduler and the dialogs see it, split
// into the fields the reminder rules compare (year, month, weekday, day,
// hour, minute, second), and the Clock seam that hands it out. SystemClock
// reads localtime_r and is safe on any thread; tests pass their own Clock.
#ifndef MINDWICK_PLATFORM_LOCAL_TIME_H_
#define MINDWICK_PLATFORM_LOCAL_TIME_H_

#include <cstdint>
#include <ctime>
#include <optional>

namespace mindwick {

struct SystemTime {
  uint16_t wYear = 0;
  uint16_t wMonth = 0;      // 1..12
  uint16_t wDayOfWeek = 0;  // 0 = Sunday .. 6 = Saturday
  uint16_t wDay = 0;        // 1..31
  uint16_t wHour = 0;
  uint16_t wMinute = 0;
  uint16_t wSecond = 0;
  uint16_t wMilliseconds = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual SystemTime Now() = 0;
  // The present moment in seconds since the epoch, when the clock knows it:
  // in the hour a clock change repeats, the local time alone does not tell
  // which of its two moments it is. A clock of local times alone says none.
  virtual std::optional<std::time_t> Moment() { return std::nullopt; }
};

class SystemClock : public Clock {
 public:
  SystemTime Now() override;
  std::optional<std::time_t> Moment() override;
};

// The local wall-clock time of a moment (a leap second reads as :59), and
// the moment of a local time as mktime reads it (a time the clock skipped
// moves on past the change; -1 when it has no moment).
SystemTime LocalTimeOf(std::time_t moment);
std::time_t MomentOf(const SystemTime& local);
// A local time as mktime takes it, read with this daylight-saving flag
// (1 summer time, 0 standard time, -1 mktime decides): the two readings of
// an hour the autumn change repeats are told apart with it.
std::tm LocalTmOf(const SystemTime& local, int isdst);

// Day of week (0 = Sunday) of a proleptic Gregorian date; used where only a
// date is known. (Not named DayOfWeek: that is a FrequencyKind code.)
int WeekdayOfDate(int year, int month, int day);

// Days from 1970-01-01 to a proleptic Gregorian date, and back; exact for
// every int year. The catch-up walks the calendar with them.
int64_t DaysFromCivil(int year, int month, int day);
// The date of a day count, with its weekday, at 00:00:00.
SystemTime CivilFromDays(int64_t days);

}  // namespace mindwick

#endif  // MINDWICK_PLATFORM_LOCAL_TIME_H_
