/*
 * Converts between moments, split local times and day counts. The moment conversions go through
 * the C library and follow the process's time zone, while the day-count functions are plain
 * integer arithmetic without a zone. Those count years from March, which puts the leap day last,
 * and work in eras of 400 years, or 146097 days.
 */
#include "platform/local_time.h"

#include <ctime>

namespace mindwick {

SystemTime LocalTimeOf(std::time_t moment) {
  tm local{};
  localtime_r(&moment, &local);
  SystemTime t;
  // The C library counts years from 1900 and months from 0.
  t.wYear = static_cast<uint16_t>(local.tm_year + 1900);
  t.wMonth = static_cast<uint16_t>(local.tm_mon + 1);
  t.wDayOfWeek = static_cast<uint16_t>(local.tm_wday);
  t.wDay = static_cast<uint16_t>(local.tm_mday);
  t.wHour = static_cast<uint16_t>(local.tm_hour);
  t.wMinute = static_cast<uint16_t>(local.tm_min);
  // A leap second (tm_sec 60) is shown as 59: the seconds run 0..59 here.
  t.wSecond = static_cast<uint16_t>(local.tm_sec > 59 ? 59 : local.tm_sec);
  return t;
}

std::tm LocalTmOf(const SystemTime& local, int isdst) {
  std::tm tm{};
  tm.tm_year = local.wYear - 1900;
  tm.tm_mon = local.wMonth - 1;
  tm.tm_mday = local.wDay;
  tm.tm_hour = local.wHour;
  tm.tm_min = local.wMinute;
  tm.tm_sec = local.wSecond;
  tm.tm_isdst = isdst;
  return tm;
}

std::time_t MomentOf(const SystemTime& local) {
  // mktime normalises the structure it is given, so it gets a copy and the caller's time stays as
  // it was.
  std::tm tm = LocalTmOf(local, -1);
  return std::mktime(&tm);
}

SystemTime SystemClock::Now() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  SystemTime t = LocalTimeOf(ts.tv_sec);
  // The division truncates, so 999999999 ns gives 999 and never 1000.
  t.wMilliseconds = static_cast<uint16_t>(ts.tv_nsec / 1000000);
  return t;
}

std::optional<std::time_t> SystemClock::Moment() { return std::time(nullptr); }

namespace {

int WeekdayOfDays(int64_t days) {
  int64_t w = (days + 4) % 7;  // 1970-01-01 was a Thursday (4)
  // The remainder takes the sign of the dividend: day -5 gives -1, which becomes 6, a Saturday.
  if (w < 0) w += 7;
  return static_cast<int>(w);
}

}  // namespace

int64_t DaysFromCivil(int year, int month, int day) {
  // The civil-from-days inverse (Howard Hinnant), valid for every int year
  // without overflow in 64 bits.
  int64_t y = static_cast<int64_t>(year) - (month <= 2 ? 1 : 0);
  // Shifting negative years by 399 makes the division round down: year -1 falls in era -1 with yoe
  // 399, so yoe stays within 0..399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t m = month;
  // Days since 1 March. For 1970-01-01, y is 1969, era 4 and yoe 369; doy is 306 and doe 135080,
  // and 4 * 146097 + 135080 - 719468 = 0.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

SystemTime CivilFromDays(int64_t days) {
  const int64_t z = days + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes out the leap days before dividing by 365. Day 0 has doe 135080, giving (135080 - 92 + 3
  // - 0) / 365 = 369.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  // Month 0 is March here, so 10 and 11 are January and February, which belong to the next
  // calendar year.
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  SystemTime t;
  t.wYear = static_cast<uint16_t>(yoe + era * 400 + (m <= 2 ? 1 : 0));
  t.wMonth = static_cast<uint16_t>(m);
  t.wDay = static_cast<uint16_t>(d);
  t.wDayOfWeek = static_cast<uint16_t>(WeekdayOfDays(days));
  return t;
}

int WeekdayOfDate(int year, int month, int day) {
  return WeekdayOfDays(DaysFromCivil(year, month, day));
}

}  // namespace mindwick
