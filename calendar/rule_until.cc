/*
 * Rewrites a recurrence rule's UNTIL in place so that its form fits the event's start: a plain
 * date, a UTC time, or a local time without a zone.
 */
#include "calendar/rule_until.h"

#include <ctime>

namespace mindwick {

void MatchUntil(const icaltimetype& start, icaltimezone* zone, icalrecurrencetype* rule) {
  // A rule without UNTIL is left as it is.
  if (icaltime_is_null_time(rule->until)) return;
  icaltimetype until = rule->until;
  if (start.is_date) {
    until.is_date = 1;
    until.hour = until.minute = until.second = 0;
    until.zone = nullptr;
  } else if (zone != nullptr) {
    if (until.is_date) {
      // The whole last day counts.
      until.is_date = 0;
      until.hour = 23;
      until.minute = 59;
      until.second = 59;
    }
    // UNTIL=20250310 in Europe/Zurich becomes 23:59:59 there, then 22:59:59 UTC. is_date must be
    // cleared first, as libical does not convert plain dates.
    if (until.zone == nullptr)
      until = icaltime_convert_to_zone(icaltime_set_timezone(&until, zone),
                                       icaltimezone_get_utc_timezone());
  } else if (until.zone != nullptr) {
    const std::time_t moment = icaltime_as_timet_with_zone(until, until.zone);
    std::tm tm{};
    if (localtime_r(&moment, &tm) != nullptr) {
      // Starting from the null time drops the zone, so the result is a plain local time.
      until = icaltime_null_time();
      until.year = tm.tm_year + 1900;
      until.month = tm.tm_mon + 1;
      until.day = tm.tm_mday;
      until.hour = tm.tm_hour;
      until.minute = tm.tm_min;
      until.second = tm.tm_sec;
    }
  } else if (until.is_date) {
    until.is_date = 0;
    until.hour = 23;
    until.minute = 59;
    until.second = 59;
  }
  rule->until = until;
}

}  // namespace mindwick
