/*
 * Puts a recurrence rule into a short sentence by having libical parse it and filling the patterns
 * of a RuleWords. DescribeRule checks the parse, then a Describer made for that one call picks a
 * pattern by the rule's frequency and fills it with joined weekdays, month days or dates. Parts
 * that find no place in the sentence clear a flag, which adds the "and more" wording; the count or
 * end date is wrapped around the result last. Details the rule leaves out, such as its weekday or
 * day of the month, come from its first day.
 */
#include "rules/rule_words.h"

#include <libical/ical.h>

#include <algorithm>
#include <vector>

#include "text/english_names.h"
#include "text/fill_pattern.h"

namespace mindwick {
namespace {

// The teens are tested before the last digit, so 11 gives "th" while 21 gives "st".
const char* EnglishSuffix(int n) {
  if (n % 100 >= 11 && n % 100 <= 13) return "th";
  switch (n % 10) {
    case 1:
      return "st";
    case 2:
      return "nd";
    case 3:
      return "rd";
    default:
      return "th";
  }
}

RuleWords MakeEnglish() {
  RuleWords w;
  for (int i = 0; i < 7; ++i) {
    w.weekday_abbrevs[i] = kWeekdayAbbrevs[i];
    w.weekday_plurals[i] = kWeekdayPlurals[i];
  }
  for (int i = 0; i < 13; ++i) w.month_abbrevs[i] = kMonthAbbrevs[i];
  // Entry 22 becomes "%1nd"; entry 0, the one Ordinal falls back on, becomes "%1th".
  for (int i = 0; i < 32; ++i) w.ordinals[i] = std::string("%1") + EnglishSuffix(i);
  return w;
}

// The values of one BY list of libical's reading, up to its end mark.
template <size_t N>
std::vector<int> Values(const short (&list)[N]) {
  std::vector<int> out;
  // The bound is tested before the element, so a list filled to its last slot, with no end mark,
  // is not read past its end.
  for (size_t i = 0; i < N && list[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) out.push_back(list[i]);
  return out;
}

class Describer {
 public:
  Describer(const RuleWords& words, CalendarDay first) : w_(words), first_(first) {}

  std::string Ordinal(int n) const {
    const std::string& pattern = w_.ordinals[n >= 1 && n <= 31 ? n : 0];
    return FillPattern(pattern, {std::to_string(n)});
  }

  // Folds from the left: with "%1, %2", the items A, B, C become "A, B" and then "A, B, C". No
  // items give an empty string.
  std::string Join(const std::vector<std::string>& items) const {
    std::string out;
    for (const std::string& item : items)
      out = out.empty() ? item : FillPattern(w_.list, {out, item});
    return out;
  }

  std::string Month(int m) const { return m >= 1 && m <= 12 ? w_.month_abbrevs[m] : std::string(); }
  std::string Weekday(int d) const {
    return d >= 0 && d <= 6 ? w_.weekday_abbrevs[d] : std::string();
  }

  // A day of the month, counted from the end when negative.
  std::string MonthDay(int d) const {
    if (d == -1) return w_.last_day;
    if (d < 0) return FillPattern(w_.nth_last_day, {Ordinal(-d)});
    return Ordinal(d);
  }

  std::string Position(int p) const {
    if (p == -1) return w_.positions[0];
    // Calls itself once with the positive place: -2 becomes "Second", then "Second last".
    if (p < 0) return FillPattern(w_.nth_last_position, {Position(-p)});
    if (p <= 5) return w_.positions[static_cast<size_t>(p)];
    return FillPattern(w_.nth_position, {Ordinal(p)});
  }

  // Weekdays 0..6 (Sunday first) as a list, Monday first, as the form
  // shows them; Monday to Friday is the one word "Weekdays".
  std::string DayList(std::vector<int> days, bool plural_when_one) const {
    // The key (d + 6) % 7 turns Monday into 0 and Sunday into 6. Sorting also brings equal days
    // together, which the removal of duplicates and the comparison with Monday to Friday both rely
    // on.
    std::sort(days.begin(), days.end(), [](int a, int b) { return (a + 6) % 7 < (b + 6) % 7; });
    days.erase(std::unique(days.begin(), days.end()), days.end());
    if (days == std::vector<int>{1, 2, 3, 4, 5}) return w_.weekdays;
    // The plural stands alone as a sentence ("Tuesdays"); callers that put the day inside a larger
    // pattern pass false and get "Tue".
    if (days.size() == 1 && plural_when_one)
      return w_.weekday_plurals[static_cast<size_t>(days[0])];
    std::vector<std::string> names;
    for (const int d : days) names.push_back(Weekday(d));
    return Join(names);
  }

  // Returns the sentence without its ending, or an empty string for a frequency that has no
  // pattern. told_all is only ever set to false here, so the caller must start it at true.
  std::string Describe(const icalrecurrencetype& r, bool* told_all) const {
    const int interval = std::max<int>(1, r.interval);
    const std::string n = std::to_string(interval);
    std::vector<int> days;            // weekdays without a place
    std::vector<std::string> placed;  // "Last Fri"
    // One code holds both weekday and place. libical counts Sunday as 1, hence the minus 1: -1FR
    // gives day 5 and place -1, told as "Last Fri". A plain FR has place 0.
    for (const int code : Values(r.by_day)) {
      const int day =
          static_cast<int>(icalrecurrencetype_day_day_of_week(static_cast<short>(code))) - 1;
      const int pos = icalrecurrencetype_day_position(static_cast<short>(code));
      // DayList indexes the plurals without a check of its own, so nothing outside 0..6 may enter
      // the list.
      if (day < 0 || day > 6) continue;
      if (pos == 0) {
        days.push_back(day);
      } else {
        placed.push_back(FillPattern(w_.position_weekday, {Position(pos), Weekday(day)}));
      }
    }
    const std::vector<int> set_pos = Values(r.by_set_pos);
    // "The last weekday of the month": BYSETPOS picks among the days.
    if (!set_pos.empty() && !days.empty() && placed.empty() &&
        (r.freq == ICAL_MONTHLY_RECURRENCE || r.freq == ICAL_YEARLY_RECURRENCE)) {
      std::vector<int> sorted = days;
      std::sort(sorted.begin(), sorted.end());
      // Monday to Friday needs the singular word here: with BYSETPOS=-1 it gives "Last weekday",
      // where DayList would give "Last Weekdays".
      const bool work_days = sorted == std::vector<int>{1, 2, 3, 4, 5};
      std::string what = work_days ? w_.weekday : DayList(days, false);
      for (const int p : set_pos)
        placed.push_back(FillPattern(w_.position_weekday, {Position(p), what}));
      // These days are now told inside placed; left in the list, the monthly case would add them a
      // second time.
      days.clear();
    } else if (!set_pos.empty()) {
      *told_all = false;
    }
    const std::vector<int> month_days = Values(r.by_month_day);
    std::vector<int> months = Values(r.by_month);
    if (!Values(r.by_year_day).empty() || !Values(r.by_week_no).empty() ||
        !Values(r.by_hour).empty() || !Values(r.by_minute).empty() ||
        !Values(r.by_second).empty()) {
      *told_all = false;
    }

    std::string text;
    bool months_told = false;
    switch (r.freq) {
      case ICAL_DAILY_RECURRENCE:
      case ICAL_WEEKLY_RECURRENCE: {
        const bool weekly = r.freq == ICAL_WEEKLY_RECURRENCE;
        if (!placed.empty() || !month_days.empty()) *told_all = false;
        if (!weekly && days.empty()) {
          text = interval == 1 ? w_.daily : FillPattern(w_.every_n_days, {n});
          break;
        }
        // Only a weekly rule gets here without days, since a daily one has left the switch above.
        if (days.empty()) days.push_back(WeekdayOf(first_));
        // At interval 1 a daily rule limited to Tuesdays falls on the same days as a weekly one on
        // Tuesday, so both share this wording.
        if (interval == 1) {
          text = days.size() == 7 ? w_.daily : DayList(days, true);
        } else if (weekly) {
          text = FillPattern(w_.every_n_weeks, {n, DayList(days, false)});
        } else {
          // Every n days, but only on some weekdays: told as every n days.
          text = FillPattern(w_.every_n_days, {n});
          *told_all = false;
        }
        break;
      }
      case ICAL_MONTHLY_RECURRENCE: {
        if (!placed.empty() || !days.empty()) {
          if (!month_days.empty()) *told_all = false;
          std::string what = placed.empty() ? DayList(days, false) : Join(placed);
          if (!placed.empty() && !days.empty())
            what = FillPattern(w_.list, {what, DayList(days, false)});
          text = interval == 1
                     ? FillPattern(w_.monthly_weekday, {what})
                     : FillPattern(w_.every_n_months_weekday, {what, Ordinal(interval), n});
          break;
        }
        std::vector<int> numbers = month_days;
        // A rule that names no day repeats on its first day's number: begun on the 14th with
        // interval 3, it reads "Every 3 months on the 14th".
        if (numbers.empty()) numbers.push_back(first_.day);
        std::vector<std::string> names;
        for (const int d : numbers) names.push_back(MonthDay(d));
        text = interval == 1 ? FillPattern(w_.monthly, {Join(names)})
                             : FillPattern(w_.every_n_months, {n, Join(names)});
        break;
      }
      case ICAL_YEARLY_RECURRENCE: {
        if (months.empty()) months.push_back(first_.month);
        // The yearly patterns name the months themselves, so the "in these months" wrapper after
        // the switch must not add them again.
        months_told = true;
        std::vector<std::string> month_names;
        for (const int m : months) month_names.push_back(Month(m));
        if (!placed.empty() || !days.empty()) {
          if (!month_days.empty()) *told_all = false;
          std::string what = placed.empty() ? DayList(days, false) : Join(placed);
          text = interval == 1
                     ? FillPattern(w_.yearly_weekday, {what, Join(month_names)})
                     : FillPattern(w_.every_n_years_weekday, {what, Join(month_names), n});
          break;
        }
        std::vector<int> numbers = month_days;
        if (numbers.empty()) numbers.push_back(first_.day);
        std::vector<std::string> dates;
        // Each month is paired with each day: months 3 and 9 with days 1 and 15 give "Mar 1st, Mar
        // 15th, Sep 1st, Sep 15th".
        for (const int m : months) {
          for (const int d : numbers)
            dates.push_back(FillPattern(w_.month_day, {Month(m), MonthDay(d)}));
        }
        text = interval == 1 ? FillPattern(w_.yearly, {Join(dates)})
                             : FillPattern(w_.every_n_years, {n, Join(dates)});
        break;
      }
      default:
        return std::string();
    }
    // Here BYMONTH narrows a daily, weekly or monthly rule: "Daily" with months 6 and 7 becomes
    // "Daily in Jun, Jul".
    if (!months_told && !months.empty()) {
      std::vector<std::string> names;
      for (const int m : months) names.push_back(Month(m));
      text = FillPattern(w_.in_months, {text, Join(names)});
    }
    return text;
  }

  // A count is looked at before an end date, and a rule with neither keeps its text unchanged.
  std::string Ending(const icalrecurrencetype& r, std::string text) const {
    if (r.count == 1) return FillPattern(w_.once, {text});
    if (r.count > 1) return FillPattern(w_.times, {text, std::to_string(r.count)});
    if (!icaltime_is_null_time(r.until)) {
      const std::string date = FillPattern(
          w_.date, {Month(r.until.month), Ordinal(r.until.day), std::to_string(r.until.year)});
      return FillPattern(w_.until, {text, date});
    }
    return text;
  }

 private:
  // 0..6, Sunday first (Zeller's rule over the proleptic Gregorian calendar).
  static int WeekdayOf(const CalendarDay& d) {
    static constexpr int kShift[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    int y = d.year;
    // January and February count with the year before, so a leap day falls at the end of its
    // counting year. For 2024-02-29, y is 2023 and the sum 2023 + 505 - 20 + 5 + 3 + 29 = 2545
    // leaves 4, Thursday.
    if (d.month < 3) --y;
    const int m = std::clamp(d.month, 1, 12);
    return ((y + y / 4 - y / 100 + y / 400 + kShift[m - 1] + d.day) % 7 + 7) % 7;
  }

  // Held by reference: the words must outlive the Describer.
  const RuleWords& w_;
  CalendarDay first_;
};

}  // namespace

const RuleWords& EnglishRuleWords() {
  // Built on the first call and kept, so the reference stays good for later callers.
  static const RuleWords words = MakeEnglish();
  return words;
}

std::string DescribeRule(const ReminderRule& rule, CalendarDay first_day, const RuleWords& words) {
  if (rule.rrule.empty()) return std::string();
  // icalerrno keeps its value between calls: an error left from earlier would make a good rule
  // look unreadable. It is cleared again after the check so that a failure here does not linger.
  icalerror_clear_errno();
  const icalrecurrencetype recur = icalrecurrencetype_from_string(rule.rrule.c_str());
  const bool read = recur.freq != ICAL_NO_RECURRENCE && icalerrno == ICAL_NO_ERROR;
  icalerror_clear_errno();
  if (!read) return std::string();
  const Describer describer(words, first_day);
  bool told_all = true;
  std::string text = describer.Describe(recur, &told_all);
  if (text.empty()) return text;
  // Added before the ending, so the count or date closes the sentence: "Daily, and more, 10
  // times".
  if (!told_all) text = FillPattern(words.more, {text});
  return describer.Ending(recur, text);
}

}  // namespace mindwick
