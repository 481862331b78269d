/*
 * Turns the rule editor's choices into an RRULE text and back. RuleText picks the parts by unit
 * and writes the numbers as given, without checking their ranges. ReadRuleChoice has libical parse
 * the text, then goes through the parsed fields and gives nothing when one it checks does not fit
 * the choices. Both take the reminder's first day because RuleChoice has no month of its own: the
 * month of a yearly rule comes from that day.
 */
#include "rules/rule_choice.h"

#include <libical/ical.h>

#include <cstdio>
#include <vector>

namespace mindwick {
namespace {

constexpr const char* kDayCodes[7] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};
constexpr const char* kFreqs[4] = {"DAILY", "WEEKLY", "MONTHLY", "YEARLY"};

// libical marks the end of a BY list with ICAL_RECURRENCE_ARRAY_MAX, and N bounds a list that
// fills its array. A part the rule does not have gives an empty vector, which is how
// ReadRuleChoice tests for it.
template <size_t N>
std::vector<int> Values(const short (&list)[N]) {
  std::vector<int> out;
  for (size_t i = 0; i < N && list[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) out.push_back(list[i]);
  return out;
}

}  // namespace

std::string RuleText(const RuleChoice& c, CalendarDay first_day) {
  // A unit outside the enum is written as DAILY, which also keeps the index into kFreqs in range.
  const int unit = c.unit >= RuleChoice::kDays && c.unit <= RuleChoice::kYears ? c.unit : 0;
  std::string text = std::string("FREQ=") + kFreqs[unit];
  // An interval of 1 is the RFC 5545 default and is left out.
  if (c.interval > 1) text += ";INTERVAL=" + std::to_string(c.interval);
  if (unit == RuleChoice::kWeeks) {
    std::string days;
    // Monday first, as the editor shows them.
    for (int i = 1; i <= 7; ++i) {
      // i runs from 1 to 7 and i % 7 turns the last step into 0, Sunday. With Sunday and Tuesday
      // chosen the text is BYDAY=TU,SU.
      if (!c.weekdays[static_cast<size_t>(i % 7)]) continue;
      if (!days.empty()) days += ',';
      days += kDayCodes[i % 7];
    }
    if (!days.empty()) text += ";BYDAY=" + days;
  }
  if (unit == RuleChoice::kMonths || unit == RuleChoice::kYears) {
    // Without BYMONTH, a yearly rule with a day number or an Nth weekday would not be held to one
    // month. A plain FREQ=YEARLY takes both month and day from the rule's start.
    if (unit == RuleChoice::kYears && c.month_mode != RuleChoice::kOnFirstDay) {
      text += ";BYMONTH=" + std::to_string(first_day.month);
    }
    if (c.month_mode == RuleChoice::kOnDayNumber) {
      text += ";BYMONTHDAY=" + std::to_string(c.month_day);
    } else if (c.month_mode == RuleChoice::kOnWeekday) {
      // Position -1 with weekday 5 gives BYDAY=-1FR, the last Friday. A weekday out of range falls
      // back to Sunday, so kDayCodes is not read past its end.
      text +=
          ";BYDAY=" + std::to_string(c.position) +
          kDayCodes[c.position_weekday >= 0 && c.position_weekday <= 6 ? c.position_weekday : 0];
    }
  }
  if (c.end == RuleChoice::kCount) text += ";COUNT=" + std::to_string(c.count);
  if (c.end == RuleChoice::kUntil) {
    char until[24];
    // The end of the last day in local time, as the rule's start is a
    // local time (RFC 5545 asks the two to match): its occurrence still
    // comes up, whatever its time of day.
    std::snprintf(until, sizeof until, "%04d%02d%02dT235959", c.until.year, c.until.month,
                  c.until.day);
    text += std::string(";UNTIL=") + until;
  }
  return text;
}

std::optional<RuleChoice> ReadRuleChoice(const std::string& rrule, CalendarDay first_day) {
  icalerror_clear_errno();
  const icalrecurrencetype r = icalrecurrencetype_from_string(rrule.c_str());
  const bool read = r.freq != ICAL_NO_RECURRENCE && icalerrno == ICAL_NO_ERROR;
  icalerror_clear_errno();
  if (!read) return std::nullopt;
  RuleChoice c;
  switch (r.freq) {
    case ICAL_DAILY_RECURRENCE:
      c.unit = RuleChoice::kDays;
      break;
    case ICAL_WEEKLY_RECURRENCE:
      c.unit = RuleChoice::kWeeks;
      break;
    case ICAL_MONTHLY_RECURRENCE:
      c.unit = RuleChoice::kMonths;
      break;
    case ICAL_YEARLY_RECURRENCE:
      c.unit = RuleChoice::kYears;
      break;
    default:
      return std::nullopt;
  }
  c.interval = r.interval < 1 ? 1 : r.interval;
  // The editor's interval ends at 99, so a longer one is refused rather than cut down.
  if (c.interval > 99) return std::nullopt;
  if (!Values(r.by_second).empty() || !Values(r.by_minute).empty() || !Values(r.by_hour).empty() ||
      !Values(r.by_year_day).empty() || !Values(r.by_week_no).empty() ||
      !Values(r.by_set_pos).empty()) {
    return std::nullopt;
  }
  const std::vector<int> days = Values(r.by_day);
  const std::vector<int> month_days = Values(r.by_month_day);
  const std::vector<int> months = Values(r.by_month);
  if (c.unit == RuleChoice::kDays && (!days.empty() || !month_days.empty() || !months.empty())) {
    return std::nullopt;
  }
  if (c.unit == RuleChoice::kWeeks) {
    if (!month_days.empty() || !months.empty()) return std::nullopt;
    for (const int code : days) {
      // A weekly choice holds plain weekdays only, so a numbered one such as 2TU cannot be shown.
      if (icalrecurrencetype_day_position(static_cast<short>(code)) != 0) return std::nullopt;
      // libical counts weekdays from Sunday as 1, with 0 for none. Taking one off gives the index
      // into weekdays, and none becomes -1, which the next check refuses.
      const int day =
          static_cast<int>(icalrecurrencetype_day_day_of_week(static_cast<short>(code))) - 1;
      if (day < 0 || day > 6) return std::nullopt;
      c.weekdays[static_cast<size_t>(day)] = true;
    }
  }
  if (c.unit == RuleChoice::kMonths || c.unit == RuleChoice::kYears) {
    if (c.unit == RuleChoice::kMonths && !months.empty()) return std::nullopt;
    // With a first day in March, BYMONTH=3 passes, while BYMONTH=4 or BYMONTH=3,9 is refused: the
    // choices could not keep it, and RuleText would write March.
    if (c.unit == RuleChoice::kYears &&
        !(months.empty() || (months.size() == 1 && months[0] == first_day.month))) {
      return std::nullopt;
    }
    if (!days.empty() && !month_days.empty()) return std::nullopt;
    if (month_days.size() == 1) {
      if (month_days[0] < -1 || month_days[0] == 0) return std::nullopt;
      c.month_mode = RuleChoice::kOnDayNumber;
      c.month_day = month_days[0];
    } else if (month_days.size() > 1) {
      return std::nullopt;
    }
    if (days.size() == 1) {
      const int pos = icalrecurrencetype_day_position(static_cast<short>(days[0]));
      const int day =
          static_cast<int>(icalrecurrencetype_day_day_of_week(static_cast<short>(days[0]))) - 1;
      // Position 0 is a weekday without a number, as in BYDAY=TU, which means every Tuesday of the
      // period and not one of them, so it has no matching choice.
      if (pos < -1 || pos == 0 || pos > 5 || day < 0 || day > 6) return std::nullopt;
      c.month_mode = RuleChoice::kOnWeekday;
      c.position = pos;
      c.position_weekday = day;
    } else if (days.size() > 1) {
      return std::nullopt;
    }
    // A yearly rule on a day or weekday names its month; one without
    // either keeps to the first day.
    if (c.unit == RuleChoice::kYears && c.month_mode == RuleChoice::kOnFirstDay &&
        !months.empty()) {
      return std::nullopt;
    }
  }
  // A count of 0 means the rule has no COUNT, and a null until means no UNTIL; with neither, end
  // stays kNever. Of an UNTIL only the date is kept, since RuleText adds the end of the day
  // itself.
  if (r.count > 0) {
    if (r.count > 999) return std::nullopt;
    c.end = RuleChoice::kCount;
    c.count = r.count;
  } else if (!icaltime_is_null_time(r.until)) {
    c.end = RuleChoice::kUntil;
    c.until = CalendarDay{r.until.year, r.until.month, r.until.day};
  }
  return c;
}

}  // namespace mindwick
